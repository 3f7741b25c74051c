"""The chat's speech bubbles, in five sizes for texts of growing length."""

from art.kit import SCREEN_WIDTH, card, icon, rect, sheet, slab
from art.palette import MINT, PAPER

SIZES = {1: (480, 80), 2: (660, 80), 3: (700, 128), 4: (700, 176), 5: (700, 204)}
MARGIN = 10


def bubble(width, height, mine):
    """A frame as wide as the screen. The bubble keeps to its speaker's side, where it has one sharp corner."""
    colour = MINT if mine else PAPER
    corner = rect(width - 36 if mine else 0, 0, 36, 36, colour, radius=4)
    x = SCREEN_WIDTH - MARGIN - width / 2 if mine else MARGIN + width / 2
    full_height = height + 12
    return slab(width, height, colour, radius=28).add(corner).trimmed(x, full_height / 2 + 3, SCREEN_WIDTH, full_height)


def frames():
    for number, size in SIZES.items():
        yield f"chat_mio_{number}.png", bubble(*size, mine=True)
        yield f"chat_otro_{number}.png", bubble(*size, mine=False)
    yield "chat_molestar.png", icon("report", 76, box=(120, 120))


def pictures():
    yield from sheet("img_chat", frames())
    yield "chat_aviso.png", card(520, 230)
