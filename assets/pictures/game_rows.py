"""What the lists of games are made of: section headings, mode icons, flowers and the rows' buttons."""

from art.kit import circle, disc, flower, icon, petal, row, switched
from art.palette import BLUE, GREEN, ORANGE, PERIWINKLE, PETALS, RED, SLATE, VIOLET, WHITE
from pictures.board import FLOWER_SIZE

HEADINGS = {"verde": GREEN, "naranja": ORANGE, "rojo": RED, "morado": VIOLET, "azul": BLUE, "hueso": SLATE}
FLOWERS = {"flor": ("vacia", FLOWER_SIZE), "oponente": ("vacio", 48)}


def chat_button(unread):
    if not unread:
        return icon("chat_bubble", 46, PERIWINKLE, box=(64, 64))
    return icon("chat", 46, GREEN, box=(64, 64)).add(circle(50, 14, 9, RED, stroke=WHITE, stroke_width=2))


def pictures():
    for name, colour in HEADINGS.items():
        yield f"cabecera_{name}.png", row(72, colour, radius=16, above=6, below=4)
    for stem, (empty, size) in FLOWERS.items():
        yield f"{stem}_{empty}.png", flower(size, won=())
        for place, category in enumerate(PETALS):
            yield f"{stem}_{category.colour_name}.png", petal(size, place, category.colour)
    yield "ico_flor.png", flower(FLOWER_SIZE)
    yield "ico_tres_raya.png", disc(96, VIOLET, "grid_on")
    yield "ico_duelo.png", disc(96, VIOLET, "bolt")
    yield "ico_eliminar_todas_partidas.png", icon("delete_sweep", 44, box=(64, 60))
    yield from switched("bt_chat", chat_button)
