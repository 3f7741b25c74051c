"""The icons and small buttons of the entry screen, the menu, the settings, the rankings and the question factory."""

from art.kit import badge, disc, flower, icon, rect, row, slab, themed
from art.palette import BLUE, BROWN, DARK, GREEN, LIGHT, OCHRE, ORANGE, PINK, RED, SLATE, VIOLET
from art.picture import Picture

SIZE = 96
ICONS = {
    "ico_facebook": (BLUE, "groups"),
    "nuevo_usuario": (GREEN, "person_add"),
    "ico_invitado": (ORANGE, "face"),
    "ico_login": (VIOLET, "login"),
    "bt_ajuste_juego": (VIOLET, "settings"),
    "bt_ajuste_usuario": (BLUE, "person"),
    "bt_ajuste_logout": (RED, "logout"),
    "ico_tutoriales": (GREEN, "school"),
    "ico_ajustes_amigos": (GREEN, "people"),
    "ico_ajustes_estadis": (PINK, "bar_chart"),
    "ico_ranking": (OCHRE, "emoji_events"),
    "ico_terminadas": (BROWN, "flag"),
    "ico_web": (SLATE, "language"),
    "ico_twitter": (PINK, "tag"),
    "ico_amigos": (GREEN, "people"),
    "ico_enemigos": (RED, "block"),
    "ico_mas_amigos": (GREEN, "person_add"),
    "ico_mas_enemigos": (RED, "person_add"),
    "ico_ranking_semanal": (BLUE, "date_range"),
    "ico_ranking_amigos": (GREEN, "people"),
    "ico_ranking_amigos_gan_per": (ORANGE, "thumbs_up_down"),
    "ico_ajustes_estadis_idiomas": (BLUE, "translate"),
    "ico_ajustes_estadis_fut": (GREEN, "sports_soccer"),
    "torneos_ico_estdis": (OCHRE, "emoji_events"),
    "ico_crear_pregunta": (GREEN, "edit"),
    "ico_corregir_pregunta": (BLUE, "fact_check"),
    "ico_mis_preguntas": (VIOLET, "quiz"),
    "ico_preg_aprobadas": (GREEN, "check"),
    "ico_preg_calificacion": (OCHRE, "hourglass_top"),
    "ico_preg_rechazadas": (RED, "close"),
}


def theme_sample(theme):
    """A tiny screen in the theme's colours."""
    bar = rect(0, 0, 210, 34, theme.header, radius=16) + rect(0, 18, 210, 16, theme.header)
    sample = slab(210, 112, theme.top, radius=16).add(bar, flower(62).at(105, 71))
    # The empty strip below lifts it off the edge of its card.
    return Picture(210, 148).add(sample.at(105, 56))


def pictures():
    for name, (colour, its_glyph) in ICONS.items():
        yield f"{name}.png", disc(SIZE, colour, its_glyph)
    yield "tablero_azul.jpg", theme_sample(DARK)
    yield "tablero_blanco.png", theme_sample(LIGHT)
    yield from themed("bt_quitar_sonido_on.png", lambda _: icon("volume_up", 60, box=(110, 110)))
    yield from themed("bt_quitar_sonido_off.png", lambda _: icon("volume_off", 60, box=(110, 110)))
    yield "bt_fb_peq.png", icon("share", 54, box=(100, 100))
    yield "bt_estadisticas.png", Picture(64, 64).add(badge(48, BLUE, "bar_chart"))
    yield "sec_recha.png", row(92, RED, radius=16, above=6, below=4)
    yield "cajon_error.png", slab(330, 104, RED)
