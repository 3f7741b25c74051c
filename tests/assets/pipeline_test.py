"""Checks the asset pipeline on small sources of its own, and the geometry of the board."""

import itertools
import math
import os
import plistlib
import re
import struct
import tempfile
import unittest
import zlib
from pathlib import Path

from art.kit import sheet, slab
from art.palette import BLUE, RED
from pictures import board
from pipeline import AssetError, catalog, outputs, texts
from pipeline.outputs import Output

ENTRY = "[hello]\nen = Hi %s\nes = Hola %s\nde = Hallo %s\nfr = Salut %s\n"


def png_size(content):
    return struct.unpack(">II", content[16:24])


def png_rows(content):
    """The filter of each row, the chunks that shape the pixels, and the unfiltered rows of 8-bit data."""
    chunks, data, at = [], b"", 8
    while at < len(content):
        (length,), kind = struct.unpack(">I", content[at : at + 4]), content[at + 4 : at + 8]
        body = content[at + 8 : at + 8 + length]
        data, at = data + body if kind == b"IDAT" else data, at + 12 + length
        chunks += [(kind, body)] if kind in (b"IHDR", b"PLTE", b"tRNS") else []
    width, _, depth, kind = struct.unpack(">IIBB", chunks[0][1][:10])
    step = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[kind] * depth // 8
    raw, stride = zlib.decompress(data), width * step + 1
    filters, rows, above = [], [], bytes(stride - 1)
    for start in range(0, len(raw), stride):
        filters.append(raw[start])
        row = bytearray(raw[start + 1 : start + stride])
        for i, value in enumerate(row):
            left, corner = (row[i - step], above[i - step]) if i >= step else (0, 0)
            guess = left + above[i] - corner
            paeth = min((left, above[i], corner), key=lambda near: abs(guess - near))
            row[i] = (value + (0, left, above[i], (left + above[i]) // 2, paeth)[raw[start]]) & 0xFF
        rows.append(bytes(row))
        above = row
    return filters, chunks, rows


class InFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))


class Updating(InFolder):
    def test_makes_only_what_changed_or_went_missing_and_removes_what_is_stale(self):
        kept, edited, lost, stale = (Output(f"img/{name}", b"old") for name in ("kept", "edited", "lost", "stale"))
        outputs.update(self.folder, [kept, edited, lost, stale])
        (self.folder / lost.path).unlink()
        (self.folder / "foreign").touch()

        edited = Output(edited.path, b"old", (("tr", "a-z", "A-Z"),))
        self.assertEqual(outputs.update(self.folder, [kept, edited, lost]), [edited.path, lost.path])
        self.assertEqual((self.folder / edited.path).read_bytes(), b"OLD")
        self.assertFalse((self.folder / stale.path).exists())
        self.assertTrue((self.folder / "foreign").exists())
        self.assertEqual(outputs.update(self.folder, [kept, edited, lost]), [])

    def test_a_failing_command_names_its_output_and_leaves_the_folder_as_it_was(self):
        outputs.update(self.folder, [Output("a", b"old")])
        with self.assertRaisesRegex(AssetError, "broken.png: rsvg-convert"):
            outputs.update(self.folder, [Output("a", b"new"), Output("broken.png", b"<svg", (("rsvg-convert",),))])
        self.assertEqual((self.folder / "a").read_bytes(), b"old")


class Pictures(unittest.TestCase):
    def test_a_name_defined_twice_names_both_areas(self):
        with self.assertRaisesRegex(AssetError, "a.png is defined twice.*menu.*chat"):
            catalog.merge({"menu": [("a.png", slab(20, 20, RED))], "chat": [("a.png", slab(20, 20, BLUE))]})

    def test_a_sheet_stores_equal_frames_once_keeps_others_apart_and_doubles_exactly(self):
        token = slab(21, 11, RED)
        frames = {"a": token.trimmed(100.5, 50.5, 720, 1280), "b": token.trimmed(9, 9, 720, 1280)}
        frames["c"] = slab(30, 40, BLUE)
        files = {each.path: each.content() for each in catalog.outputs(dict(sheet("s", frames.items())), dense=True)}

        description = plistlib.loads(files["img/s.plist"])
        a, b, c = (description["frames"][name] for name in "abc")
        self.assertEqual(description["texture"], "s.png")
        trimmed = {"width": 21, "height": 11, "left": 90, "top": 45, "fullWidth": 720, "fullHeight": 1280}
        self.assertEqual(a, {"x": b["x"], "y": b["y"], **trimmed})
        self.assertEqual([c[key] for key in ("left", "top", "fullWidth", "fullHeight")], [0, 0, 30, 40])
        self.assertTrue(a["x"] >= c["x"] + 32 or a["y"] >= c["y"] + 42)

        width, height = png_size(files["img/s.png"])
        self.assertTrue(a["x"] + 21 <= width and a["y"] + 11 <= height)
        self.assertEqual(png_size(files["2x/img/s.png"]), (2 * width, 2 * height))

    def test_a_repacked_picture_has_the_same_pixels_and_chunks_and_no_filtered_row_and_its_pack_beside_it(self):
        picture = slab(30, 20, RED).add(slab(10, 10, BLUE))
        for dense in (False, True):
            (plain,) = catalog.rendered("a.png", picture, zoom=1 + dense)
            repacked, pack = catalog.rendered("a.png", picture, zoom=1 + dense, repack=os.environ["REPACK"])
            with self.subTest(dense=dense):
                filters, chunks, rows = png_rows(repacked.content())
                self.assertEqual(set(filters), {0})
                self.assertEqual((chunks, rows), png_rows(plain.content())[1:])
                self.assertEqual(pack.path, "a.png.pixels")
                header = pack.content()[:17]
                self.assertEqual(header[:4], b"KZPX")
                size = tuple(int.from_bytes(header[at : at + 4], "little") for at in (4, 8))
                self.assertEqual(size, png_size(plain.content()))
                # The pack names the very file written beside it, which the game checks before it takes the pack.
                self.assertEqual(int.from_bytes(header[13:17], "little"), zlib.crc32(repacked.content()))

    def test_the_painted_squares_are_those_that_the_game_and_the_house_players_walk(self):
        for path, name in (("src/screens/game/Tablero.cpp", "CASILLAS"), ("server/rules/HousePlay.cpp", "SQUARES")):
            with self.subTest(path):
                table = re.search(rf" {name}\{{(.*?)\}}", (Path(__file__).parents[2] / path).read_text(), re.DOTALL)[1]
                self.assertEqual([square.value for square in board.SQUARES], list(map(int, re.findall(r"\d+", table))))

    def test_every_token_is_on_the_screen_nearest_its_own_square_and_clear_of_the_other_player(self):
        self.assertEqual(len(board.SQUARES), 49)
        for square, player in itertools.product(board.SQUARES, (1, 2)):
            place = board.token_place(player, square)
            radius = board.token(player).width / 2
            self.assertIs(min(board.SQUARES, key=lambda each: math.dist(each.centre(), place)), square)
            self.assertTrue(radius <= place[0] <= 720 - radius and place[1] >= radius)
            self.assertGreater(math.dist(place, board.token_place(3 - player, square)), 2 * radius)


class Texts(InFolder):
    def dictionaries(self, *sources):
        files = [self.folder / f"{index}.txt" for index in range(len(sources))]
        for file, source in zip(files, sources):
            file.write_text(source, encoding="utf-8")
        return {output.path: plistlib.loads(output.content()) for output in texts.outputs(files)}

    def test_files_are_merged_into_a_dictionary_for_each_language(self):
        found = self.dictionaries(ENTRY, '# Note\n[año]\nen =  a = <b> \nes = " ñ "\nde = a\\nb\nfr = #1 & "x"\n')
        expected = {
            "en": {"hello": "Hi %s", "año": "a = <b>"},
            "es": {"hello": "Hola %s", "año": " ñ "},
            "de": {"hello": "Hallo %s", "año": "a\nb"},
            "fr": {"hello": "Salut %s", "año": '#1 & "x"'},
        }
        self.assertEqual(found, {f"idiomas/string_{code}.plist": entries for code, entries in expected.items()})

    def test_faulty_sources_are_refused_with_their_place(self):
        cases = {
            r"1.txt:1: \[hello\] is already defined at .*0.txt:1": (ENTRY, ENTRY),
            r"0.txt:1: .* no text for de": (ENTRY.replace("Hallo %s", ""),),
            r"0.txt:1: .* placeholders in fr": (ENTRY.replace("Salut %s", "Salut"),),
            r"0.txt:6: .* two texts for en": (ENTRY + "en = Hello %s",),
            r"0.txt:6: expected": (ENTRY + "it = Ciao %s",),
            r"0.txt:1: expected": ("en = Hi",),
        }
        for message, sources in cases.items():
            with self.subTest(message), self.assertRaisesRegex(AssetError, message):
                self.dictionaries(*sources)


if __name__ == "__main__":
    unittest.main()
