"""The tutorial's pages. Each is a drawing above three rules, in Spanish and, for every other language, in English."""

from collections.abc import Callable
from dataclasses import dataclass

from art.kit import SCREEN_WIDTH, background, card, disc, flower, glyph, label, line, polar, slab
from art.palette import BLACK, BLUE, CATEGORIES, DARK, GOLD, GREEN, NIGHT, OCHRE, ORANGE, PAPER, PETALS, VIOLET
from art.picture import Picture
from pictures import board, games, popups, question


@dataclass(frozen=True)
class Text:
    en: str
    es: str

    def __getitem__(self, language):
        return getattr(self, language)


class Rule:
    """An emblem and two lines of text."""

    def __init__(self, sign, en, es):
        self.sign = sign
        self.text = Text(en, es)

    def draw(self, language):
        words = label(self.text[language], 128, 39, 31, NIGHT, body=True, anchor="start")
        return card(672, 124).add(self.sign.at(66, 59, 0.9), words)


CATEGORY_NAMES = {
    1: Text("Geography", "Geografía"),
    2: Text("Showbiz", "Espectáculo"),
    3: Text("History", "Historia"),
    4: Text("Art & books", "Arte y letras"),
    5: Text("Science", "Ciencia"),
    6: Text("Sport", "Deportes"),
    7: Text("Technology", "Tecnología"),
}


def draw_categories(language):
    yield flower(216).at(360, 442)
    for place, category in enumerate(PETALS):
        x, y = polar(360, 430, 240, place * 360 / len(PETALS))
        yield disc(112, category.colour, category.glyph).at(x, y)
        yield label(CATEGORY_NAMES[category.number][language], x, y + 78, 28)


def draw_question(language):
    yield card(560, 190).at(360, 235)
    wording = Text("Which river flows\nthrough Budapest?", "¿Qué río pasa\npor Budapest?")
    yield label(wording[language], 360, 208, 38, BLACK, body=True)
    yield disc(92, BLUE).add(label("15", 46, 44, 44)).at(630, 160)
    answers = (
        (question.answer(PAPER), Text("Rhine", "Rin")),
        (question.right_answer(), Text("Danube", "Danubio")),
        (question.wrong_answer(), Text("Vistula", "Vístula")),
        (question.answer(PAPER), Text("Elbe", "Elba")),
    )
    for index, (box, name) in enumerate(answers):
        yield box.at(360, 405 + 104 * index, 560 / box.width)
        yield label(name[language], 360, 397 + 104 * index, 36, BLACK, body=True)


def draw_board(_language):
    """A roll of two, and the two squares that it reaches."""
    start, roll = board.SQUARES[11], 2
    targets = board.SQUARES[11 - roll], board.SQUARES[11 + roll]
    whole = Picture(SCREEN_WIDTH, 760).add(
        board.field(DARK),
        board.ring(DARK),
        board.die(roll).at(*board.CENTRE),
        board.token(1).at(*board.token_place(1, start)),
        *(board.token(1).at(*board.token_place(1, target), opacity=0.55) for target in targets),
        glyph("north", 556, 296, 64, GOLD),
        glyph("south", 556, 376, 64, GOLD),
        board.token(2).at(*board.token_place(2, board.SQUARES[38])),
    )
    yield whole.at(360, 432, 0.88)


def draw_grid(_language):
    """The player has won along a diagonal."""
    cells = ((1, True), (2, False), (3, None), (7, False), (None, True), (4, None), (6, None), (5, False), (2, True))
    places = [(150 + 210 * column, 240 + 210 * row) for row in range(3) for column in range(3)]
    yield line([(50, 140), (670, 760)], GOLD, 22)
    for (number, mine), (x, y) in zip(cells, places):
        yield card(184, 184).at(x, y + 3) if mine is None else games.owner_tile(mine).at(x, y - 3)
        yield (games.category_icon(CATEGORIES[number]) if number else games.mixed_icon()).at(x, y, 0.9)


def draw_duel(language):
    yield label(Text("You", "Tú")[language], 190, 160, 36) + label(Text("Opponent", "Rival")[language], 530, 160, 36)
    rounds = (1, 4, 3), (3, 2, 5), (2, 5, 2), (7, 4, 4)
    for index, (number, mine, theirs) in enumerate(rounds):
        y = 255 + 124 * index
        yield card(600, 114).at(360, y + 3)
        if mine != theirs:
            yield games.owner_tile(mine > theirs).at(360, y - 2, 0.54)
        yield games.category_icon(CATEGORIES[number]).at(360, y, 0.52)
        yield label(str(mine), 190, y, 52, BLACK) + label(str(theirs), 530, y, 52, BLACK)
    _, mine, theirs = map(sum, zip(*rounds))
    yield slab(600, 90, NIGHT).at(360, 742) + label("Total", 360, 739, 40)
    yield label(str(mine), 190, 739, 52, GOLD) + label(str(theirs), 530, 739, 52)
    yield glyph("emoji_events", 118, 739, 52, GOLD)


@dataclass(frozen=True)
class Page:
    names: Text
    title: Text
    draw: Callable  # From a language to shapes.
    rules: tuple


def emblem(colour, name):
    return disc(96, colour, name)


PAGES = (
    Page(
        Text("tuto_1_en", "tuto_1"),
        Text("Welcome!", "¡A jugar!"),
        draw_categories,
        (
            Rule(
                emblem(BLUE, "quiz"),
                en="Put what you know to the test\nin seven categories.",
                es="Demuestra lo que sabes\nen siete categorías.",
            ),
            Rule(
                emblem(GREEN, "people"),
                en="Take on a friend or a random\nopponent, in turns or live.",
                es="Reta a un amigo o a un rival\nal azar, por turnos o en directo.",
            ),
            Rule(
                emblem(OCHRE, "emoji_events"),
                en="Play the board, three in a row,\nduels and tournaments.",
                es="Juega al tablero, al tres en raya,\na duelos y a torneos.",
            ),
        ),
    ),
    Page(
        Text("tuto_2_en", "tuto_2"),
        Text("How to answer", "Cómo responder"),
        draw_question,
        (
            Rule(
                emblem(BLUE, "timer"),
                en="Only one answer is right, and\nyou have 15 seconds to pick it.",
                es="Solo una respuesta es correcta\ny tienes 15 segundos para elegirla.",
            ),
            Rule(
                popups.wildcard(2, picked=True),
                en="Stuck? Wildcards take away\none or two wrong answers.",
                es="¿Dudas? Los comodines quitan\nuna o dos respuestas falsas.",
            ),
            Rule(
                popups.wildcard(3, picked=True),
                en="This wildcard swaps the\nquestion for a new one.",
                es="Este comodín cambia la\npregunta por otra nueva.",
            ),
        ),
    ),
    Page(
        Text("tuto_tablero_en", "tuto_tablero_es"),
        Text("The board", "El tablero"),
        draw_board,
        (
            Rule(
                emblem(VIOLET, "casino"),
                en="Roll the die and move either way.\nAnswer correctly to roll again.",
                es="Tira el dado y elige hacia dónde ir.\nSi aciertas, vuelves a tirar.",
            ),
            Rule(
                emblem(OCHRE, "star"),
                en="Win a star on each big square.\nA miss or a challenge can cost one.",
                es="Gana una estrella por casilla grande.\nUn fallo o un reto pueden quitártela.",
            ),
            Rule(
                flower(96),
                en="With all seven stars, get 4 of 7\nright in the final round to win.",
                es="Con las siete, acierta 4 de 7\nen la ronda final para ganar.",
            ),
        ),
    ),
    Page(
        Text("tuto_tres_en", "tuto_tres_es"),
        Text("Three in a row", "Tres en raya"),
        draw_grid,
        (
            Rule(
                emblem(GREEN, "touch_app"),
                en="Pick a cell and answer 5 questions.\nGet two right to take a free cell.",
                es="Elige casilla y responde 5 preguntas.\nCon 2 aciertos ganas una libre.",
            ),
            Rule(
                emblem(ORANGE, "swap_horiz"),
                en="Beat your opponent’s score on a\ncell to take it from them.",
                es="Supera los aciertos de tu rival\nen una casilla para quitársela.",
            ),
            Rule(
                emblem(OCHRE, "emoji_events"),
                en="Three in a row wins. On a full grid,\nwhoever holds more cells wins.",
                es="Gana quien haga línea o, con el\ntablero lleno, tenga más casillas.",
            ),
        ),
    ),
    Page(
        Text("tuto_duelo_preg_en", "tuto_duelo_preg_es"),
        Text("The duel", "El duelo"),
        draw_duel,
        (
            Rule(
                emblem(VIOLET, "bolt"),
                en="Four rounds of five questions,\neach in a different category.",
                es="Cuatro rondas de cinco preguntas,\ncada una de una categoría.",
            ),
            Rule(
                emblem(GREEN, "check"),
                en="Every right answer scores a point.\nPlay in turns or live.",
                es="Cada acierto vale un punto.\nJuega por turnos o en directo.",
            ),
            Rule(
                emblem(OCHRE, "emoji_events"),
                en="The higher total after the\nlast round wins.",
                es="Gana quien sume más puntos\ntras la última ronda.",
            ),
        ),
    ),
)


def draw_page(page, language):
    """The foot is left free for the screen's button."""
    return background(DARK).add(
        label(page.title[language], 360, 60, 54),
        *page.draw(language),
        *(rule.draw(language).at(360, 866 + 132 * index) for index, rule in enumerate(page.rules)),
    )


def pictures():
    for page in PAGES:
        for language in ("en", "es"):
            yield f"tutoriales/{page.names[language]}.jpg", draw_page(page, language)
