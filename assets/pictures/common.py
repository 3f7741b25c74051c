"""What the screens are framed with: backgrounds, headers, buttons, rows, fields and flags."""

from art import flags
from art.kit import (
    MARGIN,
    SCREEN_WIDTH,
    background,
    badge,
    circle,
    disc,
    flower,
    glyph,
    header,
    icon,
    label,
    logo,
    pill,
    rect,
    row,
    slab,
    switched,
    themed,
)
from art.palette import BLUE, DARK, GREEN, MIST, NIGHT, PAPER, PERIWINKLE, RED, SILVER, SLATE, WHITE, darker
from art.picture import Picture

BUTTONS = {"verde": GREEN, "rojo": RED, "azul": BLUE}
ROW_HEIGHTS = {"": 160, "_90": 144, "_2_jug": 214, "_3_jug": 264, "_4_jug": 316}


def back_button(theme):
    """The disc is lost on a header, and hides the category's glyph when the button lies on a question's bar."""
    return Picture(110, 110).add(circle(55, 55, 46, theme.header), icon("arrow_back", 60))


def stretched_card(height, above, below, corner_height):
    """A row that the screens also stretch to a panel, so its corners and its edge are drawn squat."""
    width, face, edge = SCREEN_WIDTH - 2 * MARGIN, height - above - below, 3
    return Picture(SCREEN_WIDTH, height).add(
        rect(MARGIN, above, width, face, darker(PAPER), radius=18, ry=corner_height),
        rect(MARGIN, above, width, face - edge, PAPER, radius=18, ry=corner_height),
    )


def check_box(on):
    box = rect(10, 10, 44, 44, GREEN if on else WHITE, radius=11, stroke=GREEN if on else SLATE, stroke_width=4)
    return Picture(64, 64).add(box, icon("check", 42) if on else "")


def splash():
    return background(DARK).add(flower(380).at(360, 530), label("Kwizendor", 360, 810, 104))


def pictures():
    yield "icono.png", slab(256, 256, NIGHT, radius=56).add(flower(208).at(128, 129))
    yield "splash.jpg", splash()
    yield from themed("fondo.jpg", background)
    yield from themed("cabecera_sin_logo.jpg", header)
    yield from themed("cabecera.jpg", lambda theme: header(theme).add(logo().at(360, 54)))

    yield from themed("bt_atras.png", back_button)
    for name, colour in BUTTONS.items():
        yield f"bt_{name}.png", pill(280, 88, colour)
    yield "bt_cancel.png", Picture(64, 64).add(badge(48, RED, "close"))
    yield "bt_facebook.png", pill(260, 72, BLUE).add(glyph("share", 44, 33, 36))
    yield from switched("bt_check", check_box)

    for suffix, height in ROW_HEIGHTS.items():
        yield f"sec_reja{suffix}.png", row(height)
    yield "sec_reja_5_jug.png", stretched_card(368, above=7, below=1, corner_height=9)
    yield "sec_listados.png", stretched_card(96, above=3, below=3, corner_height=14)
    yield "partida_linea.png", Picture(660, 4).add(rect(0, 0, 660, 4, SILVER, radius=2))

    field = rect(1.5, 1.5, 57, 57, WHITE, radius=14, stroke=PERIWINKLE, stroke_width=3)
    yield "campo_input.jpg", Picture(60, 60).add(field)
    yield "user.jpg", disc(64, MIST, "person", SLATE)
    for code in flags.DESIGNS:
        yield f"bandera_{code}_p.png", flags.flag(code)
