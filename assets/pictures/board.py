"""The board game: the ring, its colour-blind overlay, the tokens, the players' flowers and the die."""

import math
from dataclasses import dataclass

from art.kit import (
    SCREEN_HEIGHT,
    SCREEN_WIDTH,
    background,
    badge,
    circle,
    disc,
    flower,
    glyph,
    grid,
    icon,
    line,
    petal,
    polygon,
    rect,
    sheet,
    slab,
    star,
    themed,
)
from art.palette import CATEGORIES, GOLD, INDIGO, NIGHT, PAPER, PERIWINKLE, PETALS, SLATE, VIOLET, WHITE, darker
from art.picture import Picture
from pictures.games import toolbar
from pictures.question import bar

STAR = 10  # A star square's value is its category plus this.
ROLL_AGAIN = 20
CHALLENGE = 21

# The ring, clockwise from the top. Each stretch has its star's place on the grid, how many pixels it bows outwards,
# and the values of its seven squares, which are those of the game's Tablero. The top of the ring stays below the
# players' flowers and name plates, with room for the opponents' tokens on its outer edge.
STRETCHES = (
    ((240, 715), 18, (11, 7, 20, 4, 3, 20, 2)),
    ((384, 668), 38, (16, 1, 20, 5, 7, 21, 4)),
    ((432, 500), 26, (12, 6, 20, 3, 1, 20, 5)),
    ((336, 360), 3, (14, 2, 20, 7, 6, 20, 3)),
    ((144, 360), 26, (15, 4, 20, 1, 2, 20, 7)),
    ((48, 500), 38, (13, 5, 21, 6, 4, 20, 1)),
    ((96, 668), 18, (17, 3, 20, 2, 5, 20, 6)),
)
CENTRE = grid(240, 560)
HALF_TRACK = 29
STAR_RADIUS = 32
STAR_REACH = 32  # How much of a stretch each of its two stars takes up.

FLOWER_SIZE = 104
STRIP_HEIGHT = 160
FLOWER_INSET = 70  # Puts a wedge on the empty flower both on the board and in the list of opponents.

PIPS = {1: (4,), 2: (2, 6), 3: (2, 4, 6), 4: (0, 2, 6, 8), 5: (0, 2, 4, 6, 8), 6: (0, 2, 3, 5, 6, 8)}
ARROWS = {1: "arrow_upward", 2: "arrow_forward", 3: "arrow_downward", 4: "arrow_back"}


@dataclass(frozen=True)
class Arc:
    """The curve from one star to the next. Points are complex numbers here, which keeps the geometry short."""

    start: complex
    end: complex
    bow: float

    def point(self, share, outwards=0):
        chord = self.end - self.start
        bulge = -1j * chord / abs(chord) * 4 * self.bow
        tangent = chord + bulge * (1 - 2 * share)
        point = self.start + chord * share + bulge * share * (1 - share) - 1j * tangent / abs(tangent) * outwards
        return point.real, point.imag


@dataclass(frozen=True)
class Square:
    value: int
    arc: Arc
    first: float  # The shares of the arc between which it lies; both are 0 for a star.
    last: float

    @property
    def is_star(self):
        return self.value - STAR in CATEGORIES

    def centre(self, outwards=0):
        return self.arc.point((self.first + self.last) / 2, outwards)

    def outline(self, inner=-HALF_TRACK, outer=HALF_TRACK):
        corners = (self.first, inner), (self.first, outer), (self.last, outer), (self.last, inner)
        return [self.arc.point(*corner) for corner in corners]

    def look(self):
        """Its colour, its glyph and the glyph's colour."""
        if self.value == ROLL_AGAIN:
            return PAPER, "casino", INDIGO
        if self.value == CHALLENGE:
            return VIOLET, "bolt", GOLD
        category = CATEGORIES[self.value % STAR]
        return category.colour, category.glyph, WHITE


def lay_out():
    for (place, bow, values), (next_place, _, _) in zip(STRETCHES, STRETCHES[1:] + STRETCHES[:1]):
        arc = Arc(complex(*grid(*place)), complex(*grid(*next_place)), bow)
        reach = STAR_REACH / abs(arc.end - arc.start)
        step = (1 - 2 * reach) / (len(values) - 1)
        yield Square(values[0], arc, 0, 0)
        for index, value in enumerate(values[1:]):
            yield Square(value, arc, reach + index * step, reach + (index + 1) * step)


SQUARES = tuple(lay_out())


def plain_square(square, track, colour_blind):
    """For the colour-blind the glyph is dark on white, and the colour shrinks to a stripe."""
    colour, name, ink = square.look()
    seam = {"stroke": track, "stroke_width": 3}
    size = min(34, math.dist(square.arc.point(square.first), square.arc.point(square.last)) - 5)
    if not colour_blind:
        return polygon(square.outline(), colour, **seam) + glyph(name, *square.centre(), size, ink)
    stripe = polygon(square.outline(inner=HALF_TRACK - 13), colour, **seam)
    return polygon(square.outline(), WHITE, **seam) + stripe + glyph(name, *square.centre(-6), size + 1, NIGHT)


def star_square(square, track, colour_blind):
    colour, name, ink = square.look()
    x, y = square.centre()
    face, ink = (WHITE, NIGHT) if colour_blind else (colour, ink)
    outwards = complex(x, y) - complex(*CENTRE)
    mark = complex(x, y) + outwards / abs(outwards) * (STAR_RADIUS + 1)
    return (
        circle(x, y, STAR_RADIUS + 5, track)
        + circle(x, y, STAR_RADIUS, face, stroke=colour if colour_blind else GOLD, stroke_width=5)
        + glyph(name, x, y, 38, ink)
        + star(mark.real, mark.imag, 16, track)
        + star(mark.real, mark.imag, 11, GOLD)
    )


def ring(theme, colour_blind=False):
    """A shape in the whole screen's coordinates."""
    path = [square.centre() for square in SQUARES + SQUARES[:1]]
    return (
        line(path, theme.header, 2 * HALF_TRACK + 10)
        + "".join(plain_square(square, theme.header, colour_blind) for square in SQUARES if not square.is_star)
        + "".join(star_square(square, theme.header, colour_blind) for square in SQUARES if square.is_star)
    )


def field(theme):
    """What the ring encloses."""
    inside = polygon([square.centre() for square in SQUARES], PERIWINKLE, opacity=0.22)
    return inside + flower(300, won=(), empty=theme.ink, heart="none").at(*CENTRE, opacity=0.1)


def board_background(theme):
    """The floor below the ring is where the two squares are offered, or the opponent's turn is announced."""
    return background(theme, floor=752).add(field(theme), ring(theme), toolbar(theme))


def overlay(theme):
    """The screen centres it on (240, 575) of the grid, so it reaches above the screen's top."""
    height = 792
    whole = Picture(SCREEN_WIDTH, SCREEN_HEIGHT).add(ring(theme, colour_blind=True))
    top = grid(240, 575)[1] - height / 2
    return Picture(SCREEN_WIDTH, height).add(whole.at(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2 - top))


def token(player):
    """Player 1 is the local one."""
    if player == 1:
        return badge(46, NIGHT).add(badge(38, GOLD, "person", NIGHT, rim=GOLD))
    return badge(40, NIGHT, rim=NIGHT).add(badge(36, SLATE, "person"))


def token_place(player, square):
    """The local player walks the ring's inner edge and the opponents its outer edge, so both show on one square."""
    return square.centre(-36 if player == 1 else 27)


def tokens():
    for player in (1, 2):
        for number, square in enumerate(SQUARES, start=1):
            frame = token(player).trimmed(*token_place(player, square), SCREEN_WIDTH, SCREEN_HEIGHT)
            yield f"ficha{player}_{number}.png", frame


def wedges():
    for suffix, x in (("", FLOWER_INSET), ("_2", SCREEN_WIDTH - FLOWER_INSET)):
        for place, category in enumerate(PETALS):
            wedge = petal(FLOWER_SIZE, place, category.colour)
            yield f"gajo{place + 1}{suffix}.png", wedge.trimmed(x, STRIP_HEIGHT / 2, SCREEN_WIDTH, STRIP_HEIGHT)


def player_plate(player, width):
    """A top corner: the player's empty flower, marked with their token, and a plate for their name."""
    x, side = (FLOWER_INSET, -1) if player == 1 else (width - FLOWER_INSET, 1)
    y = STRIP_HEIGHT / 2
    return Picture(width, STRIP_HEIGHT).add(
        rect(x - 10 if player == 1 else 0, 4, width - FLOWER_INSET + 10, 44, VIOLET, radius=22),
        circle(x, y, 61, PAPER, stroke=VIOLET, stroke_width=6),
        flower(FLOWER_SIZE, won=()).at(x, y),
        token(player).at(x + 48 * side, y + 52, 0.8),
    )


def die(value):
    pips = (circle(34 + 32 * (pip % 3), 31 + 32 * (pip // 3), 12, NIGHT) for pip in PIPS[value])
    return slab(132, 132, WHITE, radius=28).add(*pips)


def rolling_die(value, angle):
    """On a gold button, because the player has to tap it."""
    return disc(176, GOLD).add(die(value).at(88, 86, 0.8, angle))


def pictures():
    yield from themed("fondo_tablero.jpg", board_background)
    yield from themed("tablero_dalt.jpg", overlay)
    yield from sheet("img_tablero", [*tokens(), *wedges()])
    yield "gajo_vacio_1.png", player_plate(1, width=222)
    # Wide enough for the longest name of the widest letters, which its box centres left of the plate's middle.
    yield "gajo_vacio_2.png", player_plate(2, width=330)
    yield "gajo_vacio_3.png", Picture(2 * FLOWER_INSET, STRIP_HEIGHT).add(disc(116, VIOLET, "groups"))

    for value in PIPS:
        yield f"d_{value}.png", die(value)
    tumble = {1: (5, -14), 2: (3, 4), 3: (6, 18)}
    yield from sheet("d_anim", [(f"d_anim_{frame}.png", rolling_die(*pose)) for frame, pose in tumble.items()])

    yield f"bt_pregunta_{ROLL_AGAIN}.png", bar(SLATE, "casino")
    yield f"bt_pregunta_{CHALLENGE}.png", bar(VIOLET, "bolt")
    for number, category in CATEGORIES.items():
        # Large enough to hide the bar's own glyph.
        backing = circle(48, 48, 48, darker(category.colour))
        yield f"bt_pregunta_{STAR + number}.png", Picture(96, 96).add(backing, star(48, 50, 33, GOLD))
    for kind, name in ARROWS.items():
        yield f"flecha_{kind}.png", icon(name, 68)
    yield "stars.png", Picture(48, 48).add(star(24, 26, 21, WHITE))
