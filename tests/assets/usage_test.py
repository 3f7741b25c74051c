"""Holds the names in the code and the assets to each other, also on paths that no tour stop takes."""

import itertools
import re
import unittest
from pathlib import Path

from pipeline import catalog

ROOT = Path(__file__).parents[2]


def family(pattern, *values):
    return {pattern.format(*each) for each in itertools.product(*values)}


def code(*folders):
    files = (file for folder in folders for file in (ROOT / folder).rglob("*") if file.suffix in (".h", ".cpp"))
    return "\n".join(re.sub(r"^\s*(//|#include).*", "", file.read_text(), flags=re.MULTILINE) for file in files)


CLIENT = code("src")
SERVER = code("server")
LITERALS = set(re.findall(r'"([\w./]+)"', CLIENT + SERVER))

CATEGORIES = range(1, 8)
SQUARES = (*CATEGORIES, *range(11, 18), 20, 21)
SETS = ("", "_fut")
COLOURS = ("azul", "rosa", "amarillo", "marron", "verde", "naranja", "rojo")

# The names that the code puts together.
BUILT_PICTURES = set().union(
    family("bt_ico_tres_raya_{}{}.png", range(1, 9), SETS),
    family("bt_pregunta_{}.png", SQUARES),
    family("bt_pregunta_{}_fut.png", CATEGORIES),
    family("chat_{}_{}.png", ("mio", "otro"), range(1, 6)),
    family("d_{}.png", range(1, 7)),
    family("d_anim_{}.png", range(1, 4)),
    family("ficha{}_{}.png", (1, 2), range(1, 50)),
    family("flecha_{}.png", range(1, 5)),
    family("gajo{}{}.png", CATEGORIES, ("", "_2")),
    family("power_0{}{}.png", (1, 2, 3), ("", "_marcado")),
    family("torneos_linea_{}_{}.png", ("octavos", "cuartos", "semis", "final"), (1, 2)),
    family("{}_{}.png", ("flor", "oponente"), COLOURS),
)
BUILT_KEYS = family("categoria{}{}", SQUARES, SETS) | family("la_pregunta_tiene_error_{}", range(1, 7))

# Where a literal is a text key.
KEY_PLACES = (
    r'(?:mostrarAlerta\w*|obtenerCadenaIdioma|ponerMensaje)\(\s*"(\w+)"',
    r'(?:ponerTexto|confirmar)\([\w*:]+,\s*"(\w+)"',
    r'ponerMarco\([^{;]*\{"(\w+)"',
    r'\{"\w+\.png",\s*"(\w+)"',
)


class Pictures(unittest.TestCase):
    paths = catalog.collect(catalog.areas())
    made = {re.split("[:/]", path)[-1] for path in paths}
    sheets = {f"{path.partition(':')[0]}.plist" for path in paths if ":" in path}
    named = {Path(name).name for name in LITERALS if re.search(r"\w\.(png|jpg)$", name)} - {"kwizendor_screenshot.png"}

    def test_every_picture_that_the_code_asks_for_is_made(self):
        light = {f"{stem}_claro.{kind}" for stem, kind in re.findall(r'conTema\("(\w+)\.(\w+)"', CLIENT)}
        loaded = set(re.findall(r'"(\w+\.plist)"', CLIENT)) | family("img_tres_raya{}.plist", SETS)
        self.assertEqual((self.named | light | loaded | BUILT_PICTURES) - self.made - self.sheets, set())

    def test_every_picture_is_asked_for(self):
        def is_asked_for(name):
            plain = name.replace("_claro", "")
            return plain in self.named or re.sub(r"_(on|off)\.png$", "", plain) in LITERALS

        self.assertEqual({name for name in self.made - BUILT_PICTURES if not is_asked_for(name)}, set())

    def test_an_option_has_both_its_states(self):
        stems = {re.sub(r"_(on|off)\.png$", "", name) for name in self.made} & LITERALS - self.made
        self.assertEqual(family("{}_{}.png", stems, ("on", "off")) - self.made, set())


class Texts(unittest.TestCase):
    defined = set(re.findall(r"^\[(.+)\]$", "".join(map(Path.read_text, ROOT.glob("assets/texts/*"))), re.MULTILINE))

    def test_every_key_that_the_code_asks_for_is_defined(self):
        named = {key for place in KEY_PLACES for key in re.findall(place, CLIENT)}
        refusals = set(re.findall(r'"(srv_\w+)"', SERVER))
        self.assertEqual((named | refusals | BUILT_KEYS) - self.defined, set())

    def test_every_key_is_asked_for(self):
        """This also shows a key that is misspelt in a table, where the test above does not look."""
        self.assertEqual(self.defined - LITERALS - BUILT_KEYS, set())


if __name__ == "__main__":
    unittest.main()
