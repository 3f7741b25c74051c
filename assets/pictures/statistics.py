"""The sheets on which statistics are written: answers by category, places in tournaments, and the rankings."""

from art.kit import SCREEN_HEIGHT, SCREEN_WIDTH, background, card, disc, glyph, grid, label, rect, slab
from art.palette import DARK, GOLD, GREEN, INDIGO, MEDALS, MIST, NIGHT, OCHRE, PETALS, RED, SILVER, VIOLET, WHITE
from art.picture import Picture

# A column's left edge and width in pixels, and the grid x of its two counts.
COLUMNS = ((22, 216, 65, 138), (248, 216, 220, 283), (474, 224, 375, 438))
TOTAL_COLUMN = (248, 450, 239, 376)  # Its marks stand further off, for its longer counts.
COUNT_ROWS = (645, 555, 466)
# The black figures: their glyph and its colour.
RECORDS = (("star", OCHRE), ("bolt", VIOLET), ("emoji_events", GREEN))
# The colour of the two panels with which a single game's statistics cover what they do not need.
PANEL = "#F1EDE0"


def marks(column, grid_y, right=WHITE, wrong=WHITE):
    """A tick before the first count and a cross before the second."""
    (right_x, y), (wrong_x, _) = grid(column[2], grid_y), grid(column[3], grid_y)
    return glyph("check", right_x - 46, y, 26, right) + glyph("close", wrong_x - 42, y, 26, wrong)


def cell(column, grid_y, colour, name):
    left, width = column[:2]
    y = grid(0, grid_y)[1]
    face = slab(width, 134, colour).at(left + width / 2, y - 32)
    return face + glyph(name, left + 44, y - 58, 54) + marks(column, grid_y)


def record(column, name, colour):
    left, width = column[:2]
    face = slab(width, 212, WHITE).at(left + width / 2, 704)
    return face + glyph(name, left + 46, 712, 54, colour) + marks(column, 318, GREEN, RED)


def score_sheet(football):
    places = [(column, y) for y in COUNT_ROWS for column in COLUMNS]
    glyphs = [category.football_glyph if football else category.glyph for category in PETALS]
    return background(DARK).add(
        rect(0, 572, SCREEN_WIDTH, SCREEN_HEIGHT, PANEL, radius=20),
        *(cell(*place, category.colour, name) for place, category, name in zip(places, PETALS, glyphs)),
        cell(TOTAL_COLUMN, COUNT_ROWS[-1], VIOLET, "functions"),
        *(record(column, *look) for column, look in zip(COLUMNS, RECORDS)),
        slab(672, 112, NIGHT).at(360, 892),
        glyph("military_tech", 80, 889, 68, GOLD),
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
