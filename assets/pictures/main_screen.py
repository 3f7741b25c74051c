"""The main screen's tabs and buttons, and the banners of the maker's other games."""

from art.kit import SCREEN_WIDTH, disc, glyph, icon, label, pill, slab, themed
from art.palette import BLUE, DUSK, GREEN, ORANGE, PINK, VIOLET, WHITE
from art.picture import Picture

TABS = {"partidas": (182, "casino"), "torneos": (538, "emoji_events")}
OTHER_GAMES = {
    "vueltrex": (BLUE, "cached"),
    "palabrix": (GREEN, "spellcheck"),
    "anillox": (PINK, "donut_large"),
    "dadolin": (ORANGE, "casino"),
    "encajon": (VIOLET, "extension"),
}


def tab_bar(current):
    """The screen centres it well below the tabs, so its lower half is empty."""
    bar = Picture(SCREEN_WIDTH, 232)
    for tab, (x, name) in TABS.items():
        face = slab(348, 88, VIOLET if tab == current else DUSK).add(glyph(name, 50, 41, 46))
        underline = slab(120, 6, WHITE, radius=3, edge=0).at(x + 26, 81) if tab == current else ""
        bar = bar.add(face.at(x, 54), underline)
    return bar


def banner(title, colour, name):
    return slab(690, 146, colour).add(
        disc(104, WHITE, name, colour).at(84, 70),
        label(title.capitalize(), 164, 70, 64, anchor="start"),
        glyph("chevron_right", 636, 70, 64),
    )


def pictures():
    for tab in TABS:
        yield f"menu_{tab}.png", tab_bar(tab)
    # The tournaments' rows scroll over all of it, so it is left clear: whatever it showed would stand behind them.
    yield "fondo_torneo_principal.jpg", Picture(SCREEN_WIDTH, 840)
    # Its caption stands 2 units above its middle, at 123, 27 of the grid.
    yield "bt_nueva_partida.png", pill(369, 80, GREEN)
    yield from themed("bt_menu.png", lambda _: icon("menu", 60, box=(110, 110)))
    yield from themed("bt_flecha_derech.png", lambda _: disc(80, VIOLET, "arrow_forward"))
    yield from themed("bt_flecha_izda.png", lambda _: disc(80, VIOLET, "arrow_back"))
    for title, look in OTHER_GAMES.items():
        yield f"banner_{title}.jpg", banner(title, *look)
