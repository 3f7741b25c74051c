"""The flag of each question set."""

from art.kit import element, glyph, line, rect
from art.palette import BLACK, LEAF, WHITE, darker
from art.picture import Picture

WIDTH = 54
HEIGHT = 36
SCARLET = "#D2202F"
YELLOW = "#FFC400"
NAVY = "#1F3F94"


def _bands(*colours):
    height = HEIGHT / len(colours)
    return [rect(0, index * height, WIDTH, HEIGHT, colour) for index, colour in enumerate(colours)]


def _columns(*colours):
    width = WIDTH / len(colours)
    return [rect(index * width, 0, WIDTH, HEIGHT, colour) for index, colour in enumerate(colours)]


def _crosses():
    diagonal = [(0, 0), (WIDTH, HEIGHT)], [(0, HEIGHT), (WIDTH, 0)]
    upright = [(WIDTH / 2, 0), (WIDTH / 2, HEIGHT)], [(0, HEIGHT / 2), (WIDTH, HEIGHT / 2)]
    layers = (diagonal, WHITE, 7), (diagonal, SCARLET, 2.5), (upright, WHITE, 12), (upright, SCARLET, 7)
    return [line(arm, colour, width) for cross, colour, width in layers for arm in cross]


DESIGNS = {
    "es": _bands(SCARLET, YELLOW, YELLOW, SCARLET),
    "en": _bands(NAVY) + _crosses(),
    "de": _bands(BLACK, SCARLET, YELLOW),
    "fr": _columns(NAVY, WHITE, SCARLET),
    "es_fut": _columns(*[LEAF, darker(LEAF, 0.14)] * 3) + [glyph("sports_soccer", WIDTH / 2, HEIGHT / 2, 34)],
}


def flag(code):
    return Picture(WIDTH, HEIGHT).add(
        element("clipPath", rect(0, 0, WIDTH, HEIGHT, WHITE, radius=6), id="flag"),
        element("g", "".join(DESIGNS[code]), clip_path="url(#flag)"),
        rect(0.5, 0.5, WIDTH - 1, HEIGHT - 1, "none", radius=5.5, stroke=BLACK, stroke_opacity=0.2),
    )
