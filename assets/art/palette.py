"""Every colour of the game, its two themes and its seven categories."""

from dataclasses import dataclass


def mix(colour, other, share):
    """`colour` moved towards `other` by a share from 0 to 1."""
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def darker(colour, share=0.27):
    return mix(colour, BLACK, share)


def lighter(colour, share=0.5):
    return mix(colour, WHITE, share)


WHITE = "#FFFFFF"
BLACK = "#000000"
NIGHT = "#141A3F"
DEEP = "#1B2250"
INDIGO = "#2F3A82"
DUSK = "#454E8C"
PERIWINKLE = "#7482D0"  # Carries both white and black text.
MIST = "#DDE3F7"
PAPER = "#F7F3EA"
LINEN = "#F1EDE0"  # Paper a shade darker.
SILVER = "#C6C9DA"  # Whatever is empty or not yet won.
SLATE = "#6B7194"  # Whatever is switched off.
VIOLET = "#5B45C4"
GOLD = "#FFC83D"
GREEN = "#1F9254"
RED = "#CF2F3A"
BLUE = "#2477D4"
ORANGE = "#E2690F"
PINK = "#D63D96"
OCHRE = "#B58900"
BROWN = "#8A5A3C"
LEAF = "#23954F"
MINT = "#8FE0A8"  # A right answer, under black text.
BLUSH = "#F7A5A5"  # A wrong answer, under black text.
BRONZE = "#D99058"
MEDALS = (GOLD, SILVER, BRONZE)


@dataclass(frozen=True)
class Theme:
    suffix: str
    top: str  # The background runs from this colour
    bottom: str  # down to this one.
    header: str  # Carries white text.
    panel: str  # A band or panel on the background that carries white text.
    floor: str  # The same for a whole lower part of the screen, which the dark theme can leave as it is.
    ink: str  # A glyph or a line drawn straight on the background.


DARK = Theme("", top=INDIGO, bottom=DEEP, header=NIGHT, panel=NIGHT, floor="none", ink=WHITE)
LIGHT = Theme("_claro", top=MIST, bottom=MIST, header=INDIGO, panel=PERIWINKLE, floor=PERIWINKLE, ink=INDIGO)
THEMES = (DARK, LIGHT)


@dataclass(frozen=True)
class Category:
    number: int
    colour: str
    colour_name: str  # As it appears in picture names.
    glyph: str
    football_glyph: str


CATEGORIES = {
    category.number: category
    for category in (
        Category(1, BLUE, "azul", "public", "stadium"),
        Category(2, PINK, "rosa", "movie", "directions_run"),
        Category(3, OCHRE, "amarillo", "account_balance", "emoji_events"),
        Category(4, BROWN, "marron", "palette", "shield"),
        Category(5, LEAF, "verde", "science", "sports"),
        Category(6, ORANGE, "naranja", "sports_soccer", "sports_soccer"),
        Category(7, RED, "rojo", "memory", "assignment"),
    )
}

# The order in which the categories are shown together: the flower's petals and the board's stars, clockwise.
PETALS = tuple(CATEGORIES[number] for number in (1, 6, 2, 4, 5, 3, 7))
