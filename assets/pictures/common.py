"""What every screen is framed with: backgrounds, headers and buttons."""

from art.kit import background, flower, header, icon, logo, pill, slab, themed
from art.palette import BLUE, GREEN, NIGHT, RED


def pictures():
    yield "icono.png", slab(256, 256, NIGHT, radius=56).add(flower(208).at(128, 129))
    yield from themed("fondo.jpg", background)
    yield from themed("cabecera_sin_logo.jpg", header)
    yield from themed("cabecera.jpg", lambda theme: header(theme).add(logo()))
    yield from themed("bt_atras.png", lambda theme: icon("arrow_back", 60, box=(110, 110)))
    for name, colour in {"verde": GREEN, "rojo": RED, "azul": BLUE}.items():
        yield f"bt_{name}.png", pill(288, 100, colour)
