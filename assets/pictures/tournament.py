"""The tournament's bracket: a page for each round, the cells of its matches, the lines between them, the podium."""

from art.kit import HEADER_HEIGHT, SCREEN_WIDTH, background, grid, icon, label, line, pill, rect, slab, tile
from art.palette import DARK, DUSK, GOLD, GREEN, MEDALS, NIGHT, VIOLET, darker
from art.picture import Picture

CELL_WIDTH = 560
CELL_HEIGHT = 112
GAP = SCREEN_WIDTH - CELL_WIDTH  # Between a cell and those of the next page.
LINE_WIDTH = 6
TRACK_WIDTH = 16  # Wide enough to hold the lines, which the screen places a few pixels off.

# The grid y of each page's cells.
ROUNDS = {
    "octavos": (661, 587, 512, 437, 363, 288, 213, 138),
    "cuartos": (621, 470, 321, 172),
    "semis": (551, 251),
    "primer_tercer": (551, 251),
}
# The grid y at which the screen centres each line, and the cells it joins on the earlier and on the later page.
LINES = {
    "octavos_1": (642, [(661, 621)]),
    "octavos_2": (605, [(587, 621)]),
    "cuartos_1": (589, [(621, 551)]),
    "cuartos_2": (513, [(470, 551)]),
    "semis_1": (480, [(551, 551)]),
    "semis_2": (331, [(251, 251), (251, 551)]),
    "final_1": (480, [(551, 551)]),
    "final_2": (331, [(251, 251)]),
}
# The left edge, the width and the top of the podium's steps, each just below the name that the screen writes.
STEPS = ((274, 186, 512), (80, 188, 610), (466, 188, 654))
PODIUM_FLOOR = 868


def cell(colour):
    return slab(CELL_WIDTH, CELL_HEIGHT, colour, radius=18, edge=4)


def elbow(left, start, end, colour, width):
    """Spans the gap between two pages' cells, and turns on the later page."""
    turn = left + 0.74 * GAP
    return line([(left, start), (turn, start), (turn, end), (left + GAP, end)], colour, width)


def page(*shapes):
    return background(DARK).add(rect(0, 0, SCREEN_WIDTH, HEADER_HEIGHT, DARK.header), *shapes)


def tracks(earlier, later, left):
    """The tracks from each pair of a round's cells to the cell that their winners reach."""
    joined = ((y, later[index * len(later) // len(earlier)]) for index, y in enumerate(earlier))
    return "".join(elbow(left, grid(0, start)[1], grid(0, end)[1], NIGHT, TRACK_WIDTH) for start, end in joined)


def round_page(index):
    rounds = list(ROUNDS.values())
    incoming = tracks(rounds[index - 1], rounds[index], -GAP / 2) if index > 0 else ""
    outgoing = tracks(rounds[index], rounds[min(index + 1, len(rounds) - 1)], SCREEN_WIDTH - GAP / 2)
    return page(incoming, outgoing, *(cell(NIGHT).at(*grid(240, y)) for y in rounds[index]))


def winner_line(centre, joins):
    """It straddles two pages, centred 3 pixels right of their border."""
    height = 2 * round(1.6 * max(abs(y - centre) for join in joins for y in join) + LINE_WIDTH)
    ends = ([height / 2 + 1.6 * (centre - y) for y in join] for join in joins)
    return Picture(GAP + 6, height).add(*(elbow(0, start, end, GOLD, LINE_WIDTH) for start, end in ends))


def podium():
    steps = []
    for place, ((left, width, top), colour) in enumerate(zip(STEPS, MEDALS), start=1):
        step = slab(width, PODIUM_FLOOR - top, colour, radius=16).add(label(str(place), width / 2, 80, 100, NIGHT))
        steps.append(step.at(left + width / 2, (top + PODIUM_FLOOR) / 2))
    finals = ROUNDS["primer_tercer"]
    return page(
        tracks(finals, finals, -GAP / 2),
        line([grid(0, finals[-1]), grid(440, finals[-1])], NIGHT, TRACK_WIDTH),
        tile(CELL_WIDTH, 270, NIGHT, "emoji_events", GOLD).at(360, 316),
        *steps,
    )


def pictures():
    for index, name in enumerate(ROUNDS):
        yield f"torneos_fondo_{name}.jpg", round_page(index)
    yield "torneos_fondo_final.jpg", podium()
    for name, place in LINES.items():
        yield f"torneos_linea_{name}.png", winner_line(*place)
    yield "torneos_partida_mia.png", cell(VIOLET)
    yield "torneos_partida_terminada_mia.png", cell(darker(VIOLET))
    yield "torneos_partida_terminada.png", cell(DUSK)
    yield "torneos_bt_volver.png", icon("arrow_back", 60, box=(110, 110))
    yield "torneo_bt_jugar.png", pill(280, 84, GREEN)
