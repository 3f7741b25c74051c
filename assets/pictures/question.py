"""The question screen: its background, the category bars and the answer boxes."""

from art.kit import SCREEN_WIDTH, background, badge, card, glyph, rect, sheet, slab, themed
from art.palette import BLUSH, CATEGORIES, GOLD, GREEN, MINT, MIST, PAPER, RED, darker, lighter
from art.picture import Picture


def bar(colour, name):
    """Heads a question, and offers a square of the board."""
    face = rect(0, 0, SCREEN_WIDTH, 128, darker(colour)) + rect(0, 0, SCREEN_WIDTH, 122, colour)
    return Picture(SCREEN_WIDTH, 128).add(face, glyph(name, 60, 61, 72))


def answer(colour, mark=""):
    """The empty strip below the slab centres it on its label, which hangs from near the top."""
    return Picture(660, 128).add(slab(660, 114, colour).at(330, 57), mark)


def right_answer():
    return answer(MINT, badge(36, GREEN, "check").at(28, 82))


def wrong_answer():
    return answer(BLUSH, badge(36, RED, "close").at(28, 82))


def question_background(theme):
    """A live duel's names are white, so the answers stand on a floor."""
    return background(theme, floor=504).add(card(660, 340).at(360, 316))


def pictures():
    yield from themed("fondo_pregunta.jpg", question_background)
    for number, category in CATEGORIES.items():
        yield f"bt_pregunta_{number}.png", bar(category.colour, category.glyph)

    # The board shows these without loading their sheet, so they are files too.
    football = [(f"bt_pregunta_{n}_fut.png", bar(each.colour, each.football_glyph)) for n, each in CATEGORIES.items()]
    yield from football
    yield from sheet("pregunta_fut", football)

    yield "cajon_respuesta.png", answer(PAPER)
    yield "cajon_respuesta_buena.png", right_answer()
    yield "cajon_respuesta_mala.png", wrong_answer()
    yield "cajon_respuesta_aburrida.png", answer(lighter(GOLD, 0.35))
    yield "cajon_respuesta_no_me_la_se.png", answer(MIST)
    yield "cajon_respuesta_trans.png", Picture(12, 12)
