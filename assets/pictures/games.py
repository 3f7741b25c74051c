"""The game screens' toolbar and category icons, the three-in-a-row grid and the duel's score table."""

from art.kit import (
    HEADER_HEIGHT,
    SCREEN_HEIGHT,
    SCREEN_WIDTH,
    background,
    badge,
    card,
    circle,
    disc,
    flower,
    glyph,
    grid,
    label,
    rect,
    sheet,
    slab,
    star,
    themed,
)
from art.palette import (
    BLUE,
    CATEGORIES,
    DARK,
    GOLD,
    GREEN,
    INDIGO,
    NIGHT,
    ORANGE,
    PAPER,
    PERIWINKLE,
    RED,
    SLATE,
    THEMES,
    VIOLET,
    WHITE,
    lighter,
)
from art.picture import Picture

TOOLBAR_HEIGHT = 112
TOOLS = {
    "bt_juego_volver": "arrow_back",
    "bt_juego_estadist": "bar_chart",
    "bt_juego_add": "person_add",
    "bt_juego_chat_off": "chat_bubble",
    "bt_juego_refresh": "refresh",
    "bt_face": "share",
}
# Of a category's icon. The question editor lines all seven up 90 pixels apart and enlarges the chosen one to 0.8, or
# 0.9 at the right edge, where it must still clear its neighbours and the screen's edge.
ICON_SIZE = 132


def toolbar(theme):
    return rect(0, SCREEN_HEIGHT - TOOLBAR_HEIGHT, SCREEN_WIDTH, TOOLBAR_HEIGHT, theme.header)


def tool(theme, name):
    colour, ink = (VIOLET, WHITE) if theme is DARK else (PAPER, INDIGO)
    return Picture(120, 108).add(disc(84, colour, name, ink))


def category_icon(category, football=False):
    return badge(ICON_SIZE, category.colour, category.football_glyph if football else category.glyph)


def mixed_icon():
    """Stands for all the categories at once."""
    return badge(ICON_SIZE, NIGHT).add(flower(ICON_SIZE * 0.8))


def owner_tile(mine):
    """Lies under the icon of a cell or a round that was won: a nought for the player, a cross for the opponent.

    The grid centres it 3 pixels above the cell, the icon 20 pixels below and the last move's badge up and to the left,
    so the face reaches lower than it reaches up: it holds both, and ends above the cell's hits."""
    nought = circle(170, 32, 10, "none", stroke=WHITE, stroke_width=5)
    cross = glyph("close", 170, 32, 34, stroke=WHITE, stroke_width=2)
    return Picture(196, 206).add(slab(196, 200, GREEN if mine else ORANGE).at(98, 106), nought if mine else cross)


def last_move_badge(colour, name):
    """The grid puts it where its corner of the owner's tile meets the icon, so it is drawn up and to the left."""
    return Picture(60, 60).add(badge(48, colour, name).at(24, 24))


def versus_background(theme):
    """The top bar carries the two names, with the turn's star on one side of the "vs" or the other."""
    return background(theme).add(
        rect(0, 0, SCREEN_WIDTH, HEADER_HEIGHT, theme.header),
        label("vs", 322, 54, 34, lighter(PERIWINKLE, 0.3)),
        toolbar(theme),
    )


def grid_background(theme):
    cells = [grid(x, y) for y in (650, 470, 288) for x in (90, 240, 390)]
    return versus_background(theme).add(*(card(212, 274).at(x, y + 29) for x, y in cells))


def duel_background(theme):
    rounds = [grid(240, 675 - 95 * index) for index in range(4)]
    return versus_background(theme).add(
        *(card(688, 146).at(x, y + 6) for x, y in rounds),
        # Edge to edge, because a live duel's marks reach that far.
        rect(0, 742, SCREEN_WIDTH, SCREEN_HEIGHT - TOOLBAR_HEIGHT - 742, theme.panel),
        rect(48, 836, 624, 3, WHITE, opacity=0.25),
    )


def category_sheet(suffix, football):
    icons = {number: category_icon(category, football) for number, category in CATEGORIES.items()} | {8: mixed_icon()}
    return sheet(f"img_tres_raya{suffix}", [(f"bt_ico_tres_raya_{n}{suffix}.png", icon) for n, icon in icons.items()])


def pictures():
    for theme in THEMES:
        tools = [(f"{name}.png", tool(theme, its_glyph)) for name, its_glyph in TOOLS.items()]
        yield from sheet(f"img_bt_abajo_tableros{theme.suffix}", tools)
    yield from category_sheet("", football=False)
    yield from category_sheet("_fut", football=True)
    yield "bt_ico_verde.png", owner_tile(mine=True)
    yield "bt_ico_naranaja.png", owner_tile(mine=False)
    yield "estrella_azul.png", Picture(56, 56).add(star(28, 30, 25, lighter(BLUE, 0.35)))

    yield from themed("fondo_tres_raya.jpg", grid_background)
    yield "ico_tres_raya_conseguido.png", last_move_badge(GREEN, "check")
    yield "ico_tres_raya_noconseguido.png", last_move_badge(RED, "close")
    yield "ico_tres_raya_cambiodecolor.png", last_move_badge(VIOLET, "swap_horiz")

    yield from themed("fondo_duelo_preg.jpg", duel_background)
    yield "vacio.png", badge(48, SLATE)
    yield "acierto.png", badge(48, GREEN, "check")
    yield "fallo.png", badge(48, RED, "close")
    # Drawn over the countdown's digit, so it is only an outline.
    yield "cuadrado_info.png", Picture(540, 168).add(rect(2, 2, 536, 164, "none", 22, stroke=GOLD, stroke_width=4))
