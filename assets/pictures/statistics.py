"""The sheets on which statistics are written: answers by category, places in tournaments, and the rankings."""

from art.kit import SCREEN_HEIGHT, SCREEN_WIDTH, background, card, disc, footer, glyph, grid, label, rect, slab
from art.palette import DARK, GOLD, GREEN, INDIGO, LINEN, MEDALS, MIST, NIGHT, OCHRE, PETALS, RED, SILVER, VIOLET, WHITE
from art.picture import Picture

COLUMNS = (132, 360, 588)  # The middle of each.
COUNT_ROWS = (645, 555, 466)  # The grid y of each row's counts.
TILE_WIDTH = 216
# The black figures: their glyph and its colour.
RECORDS = (("star", OCHRE), ("bolt", VIOLET), ("emoji_events", GREEN))
# The colour of the two panels with which a single game's statistics cover what they do not need.
PANEL = LINEN


def marks(tick_x, cross_x, y, right=WHITE, wrong=WHITE):
    """A tick before the first count and a cross before the second."""
    return glyph("check", tick_x, y, 26, right) + glyph("close", cross_x, y, 26, wrong)


def category_tile(x, y, colour, name):
    return slab(TILE_WIDTH, 134, colour).at(x, y - 30) + glyph(name, x - 66, y - 58, 52) + marks(x - 86, x + 20, y)


def total_tile(y):
    """It fills the two columns that the last row has left."""
    face = slab(COLUMNS[2] - COLUMNS[1] + TILE_WIDTH, 134, VIOLET).at((COLUMNS[1] + COLUMNS[2]) / 2, y - 30)
    # The sum of the right answers is long: its tick stands well clear of it.
    return face + glyph("functions", COLUMNS[1] - 66, y - 58, 52) + marks(296, 528, y)


# Where a single game's panel over the games' figures begins: the challenges' card stops short of it.
PANEL_LEFT = grid(310, 0)[0]


def record(x, name, colour):
    left = x - TILE_WIDTH / 2
    width = PANEL_LEFT - left if left < PANEL_LEFT < left + TILE_WIDTH else TILE_WIDTH
    face = slab(width, 206, WHITE).at(left + width / 2, 707)
    return face + glyph(name, x - 66, 710, 52, colour) + marks(x - 96, x + 10, grid(0, 318)[1], GREEN, RED)


def score_sheet(football):
    rows = [grid(0, y)[1] for y in COUNT_ROWS]
    places = [(x, y) for y in rows for x in COLUMNS]
    glyphs = [category.football_glyph if football else category.glyph for category in PETALS]
    return background(DARK).add(
        # It starts where the top of a single game's panel over the games' figures lies.
        rect(0, grid(0, 440)[1], SCREEN_WIDTH, SCREEN_HEIGHT, PANEL, radius=20),
        *(category_tile(*place, category.colour, name) for place, category, name in zip(places, PETALS, glyphs)),
        total_tile(rows[-1]),
        # A little right of the tiles above, to hold a share of 100% where the screens write it.
        *(record(x + 8, *look) for x, look in zip(COLUMNS, RECORDS)),
        slab(672, 112, NIGHT).at(360, 892),
        glyph("military_tech", 80, 889, 68, GOLD),
        footer(DARK).clipped(0, grid(0, 90)[1]),
    )


def tournament_table():
    """Places across, tournament sizes down. The band on top carries the screen's white title in both themes."""
    table = Picture(660, 760).add(slab(660, 100, VIOLET).at(330, 63), card(660, 536).at(330, 390))
    for place, (x, colour) in enumerate(zip((255, 405, 555), MEDALS), start=1):
        table = table.add(disc(60, colour).add(label(str(place), 30, 28, 36, NIGHT)).at(x, 164))
    for players, y in ((16, 268), (8, 420), (4, 564)):
        heading = glyph("groups", 62, y, 56, INDIGO) + label(str(players), 132, y, 44, INDIGO)
        table = table.add(rect(24, y - 66, 612, 3, SILVER), heading)
    return table


def pictures():
    yield "torneos_estadis.png", tournament_table()
    # Both are shown at double size. The dark band carries the player's position, which is orange.
    yield "ranking_posicion.png", Picture(340, 70).add(rect(78, 2, 258, 38, NIGHT, radius=8))
    yield "ranking_barra.png", Picture(344, 36).add(rect(0, 0, 344, 36, MIST, radius=6))
    yield "estadis.png", score_sheet(football=False)
    yield "estadis_fut.png", score_sheet(football=True)
