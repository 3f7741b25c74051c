"""The options of a new game or tournament: mode, language, opponents and size."""

from art.flags import flag
from art.kit import choice, flower, icon, label, rect, sheet, switched, tile
from art.palette import INDIGO, MIST, VIOLET, WHITE
from art.picture import Picture

GLYPHS = {
    "bt_tres": "grid_on",
    "bt_duelo": "bolt",
    "bt_multi": "groups",
    "bt_entreno": "fitness_center",
    "bt_dado": "casino",
    "bt_amigos": "people",
    "bt_buscar": "search",
}
LANGUAGES = {"bt_esp": "es", "bt_eng": "en", "bt_ger": "de", "bt_fra": "fr", "bt_fut": "es_fut"}
TOURNAMENT_SIZES = {"cuatro": 4, "ocho": 8, "dieciseis": 16}
LARGE = 112
SMALL = 96


def ink(on):
    return WHITE if on else INDIGO


def board_option(on):
    return choice(LARGE, on, flower(72, won=(), empty=ink(on), heart=ink(on)))


def glyph_option(stem, name):
    return switched(stem, lambda on: choice(LARGE, on, icon(name, 64, ink(on))))


def language_option(stem, code):
    return switched(stem, lambda on: choice(SMALL, on, Picture(66, 44).add(flag(code).at(33, 22, 1.22))))


def size_option(stem, size):
    return switched(stem, lambda on: choice(SMALL, on, Picture(64, 64).add(label(str(size), 32, 32, 46, ink(on)))))


def names_box(width, height, radius):
    return Picture(width, height).add(rect(0, 0, width, height, MIST, radius))


def pictures():
    frames = dict(switched("bt_normal", board_option))
    for stem, name in GLYPHS.items():
        frames.update(glyph_option(stem, name))
    yield from sheet("img_nueva_partida", frames.items())
    # The search bars show it without the sheet, and there it is a button, not a ticked option.
    yield "bt_buscar_on.png", tile(96, 88, VIOLET, "search")

    for stem, code in LANGUAGES.items():
        yield from language_option(stem, code)
    for name, size in TOURNAMENT_SIZES.items():
        yield from size_option(f"torneos_{name}_jug", size)
    yield "cuadro_jugadores.png", names_box(330, 80, radius=10)
    # Tall enough for the last row's name when it takes two lines.
    yield "cuadro_jugadores_torneo.png", names_box(660, 370, radius=20)
