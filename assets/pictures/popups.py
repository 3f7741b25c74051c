"""The emblems of the popups and of the loading overlay, and the wildcards."""

from art.kit import badge, disc, flower, glyph, slab, star, themed
from art.palette import BLUE, GOLD, GREEN, NIGHT, ORANGE, PAPER, RED, SLATE, VIOLET
from art.picture import Picture

SIZE = 232
EMBLEMS = {
    "alerta_borrar_partida": (RED, "flag"),
    "alerta_nueva_partida": (GREEN, "sports_esports"),
    "alerta_nuevo_amigo": (BLUE, "person_add"),
    "alerta_nuevo_enemigo": (RED, "block"),
    "alerta_reto": (VIOLET, "bolt"),
    "alerta_sin_conexion": (SLATE, "wifi_off"),
    "aviso_campana": (ORANGE, "notifications_active"),
    "caution_ico": (GOLD, "priority_high", NIGHT),
}


def wildcard(number, picked=False):
    """The first two strike out that many wrong answers; the third swaps the question.

    They carry crosses, since a digit would be taken for how many the player has.
    """
    colour = GOLD if picked else PAPER
    if number == 3:
        return disc(96, colour, "autorenew", NIGHT)
    places = (48 + 26 * (index - (number - 1) / 2) for index in range(number))
    crosses = (glyph("close", x, 69, 26, NIGHT, stroke=NIGHT, stroke_width=2) for x in places)
    return disc(96, colour).add(glyph("auto_fix_normal", 48, 34, 50, NIGHT), *crosses)


def pictures():
    for name, emblem in EMBLEMS.items():
        yield f"{name}.png", disc(SIZE, *emblem)
    yield "alerta_ronda_final.png", disc(SIZE, PAPER).add(flower(190).at(116, 114))
    yield "estrella_robada.png", disc(SIZE, VIOLET).add(
        star(116, 117, 76, GOLD), badge(84, GREEN, "swap_horiz").at(186, 186)
    )
    yield "ico_estrella.png", Picture(92, 92).add(star(46, 49, 42, GOLD))
    yield from themed("panel_comodines.png", lambda theme: slab(680, 900, theme.panel))
    for number in (1, 2, 3):
        yield f"power_0{number}.png", wildcard(number)
        yield f"power_0{number}_marcado.png", wildcard(number, picked=True)
