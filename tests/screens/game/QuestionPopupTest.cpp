/*
 * Exercises the question popup on a bare screen, from drawing questions out of the cache to the
 * callback that ends the set. In a duel a miss is stored locally as soon as a set opens, and that
 * text goes when the result has been delivered or there is nothing to send. The fixtures build on
 * one another: practice first, then a duel whose server accepts results, then the same with one
 * wildcard of each kind. Tests set the game's fields directly before opening a set, then read the
 * stars, requests, stored text and events.
 */
#include "PlayTest.h"
#include "screens/game/AlertaPregunta.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using namespace support;

/// The popup with nothing around it. It notes how each set ends.
class BareScreen : public AlertaPregunta {
public:
    using AlertaPregunta::datosPartida, AlertaPregunta::mostrarAlertaPregunta, AlertaPregunta::sacarPreguntas;
    using AlertaPregunta::esEstrella, AlertaPregunta::esReto, AlertaPregunta::esRondaFinal, AlertaPregunta::esRobo;
    using AlertaPregunta::idContrinSelec;

    // One entry for each callback, in order. An answer is noted as the questions left and whether
    // it was right, as in "1 false"; sets opened without perAnswer note just their end.
    std::vector<std::string> events;

private:
    void onRespuestaPregunta(int left, bool right) override { events.push_back(fmt::format("{} {}", left, right)); }
    void onOcultarPregunta() override { events.emplace_back("closed"); }
    void onOcultarPreguntaError() override { events.emplace_back("error"); }
    void onOcultarPreguntaRondaFinalGanada() override { events.emplace_back("won"); }
    void onOcultarPreguntaRondaFinalFallada() override { events.emplace_back("lost"); }
};

using Events = std::vector<std::string>;

struct QuestionPopup : PlayTest {
    QuestionPopup() { reset(Constantes::PARAM_MODO_PARTIDA_PRACTICA); }

    // Replaces the screen and its game, so references from screen() or game() must not be kept
    // across a call. The network record is cleared after the opening, so that its requests are not
    // counted.
    void reset(int mode) {
        app.open(crearEscena<BareScreen>());
        app.network().clearRecord();
        screen().datosPartida = engine::make<DatosPartida>();
        game().modoJuego = mode;
        game().idPartida = 77;
        game().idioma = "en";
    }

    /// Opens a set with one question of each category given.
    std::vector<Pregunta> ask(const std::vector<int>& categories, bool perAnswer = false) {
        // Puts one question into the cache for each entry, repeats included, so that
        // sacarPreguntas finds enough.
        for (const int category : categories)
            cacheQuestions(category, 1, game().idioma);
        auto questions = screen().sacarPreguntas(categories);
        screen().mostrarAlertaPregunta(questions, static_cast<int>(questions.size()), perAnswer);
        return questions;
    }

    BareScreen& screen() const { return *app.screen<BareScreen>(); }
    DatosPartida& game() const { return *screen().datosPartida; }
};

TEST_F(QuestionPopup, AsksFromLastToFirstUnderEachCategorysHeader) {
    game().idioma = "fut_es";
    const auto questions = ask({1, 2, 3});
    EXPECT_FALSE(screen().mostrarAlertaPregunta(questions, 1)) << "a set is already open";

    // The set is asked from its end, so {1, 2, 3} shows categories 3, 2 and 1.
    for (int i = 2; i >= 0; --i) {
        EXPECT_TRUE(app.sees(literal(questions[i].pregunta)));
        EXPECT_TRUE(app.sees(picture(fmt::format("bt_pregunta_{}_fut.png", i + 1))));
        answer(app, true);
    }
    EXPECT_EQ(screen().events, Events{"closed"});
}

TEST_F(QuestionPopup, AHastyFirstAnswerDoesNotOpenTheBoxesAgain) {
    const auto questions = ask({1, 2}, true);
    app.touch(answerBox(questions[1], false));
    EXPECT_TRUE(app.sees(picture("cajon_respuesta_mala.png")));
    // The point is the centre of the top box when answers are judged one at a time. Eighty touches
    // there run on into the next question, and no second event may come of them.
    for (int frame = 0; frame < 80; ++frame)
        app.touch(Punto{240, 350});
    EXPECT_TRUE(app.sees(literal(questions[0].pregunta)));
    EXPECT_EQ(screen().events, Events{"1 false"}) << "nor do the next question's, for 0.2 s";

    answer(app, true);
    EXPECT_EQ(screen().events, (Events{"1 false", "0 true", "closed"}));
}

TEST_F(QuestionPopup, FifteenSecondsWithoutAnAnswerAreAMiss) {
    const auto questions = ask({4, 5}, true);
    // The clock rounds up: 14.1 s left after 0.9 s still shows 15, and 0.1 s left after 14.9 s
    // shows 1. The miss comes when it reaches 0.
    app.advance(0.9s);
    EXPECT_TRUE(app.sees(literal("15'")));
    app.advance(14s);
    EXPECT_TRUE(app.sees(literal("1'")));
    EXPECT_TRUE(screen().events.empty());

    app.advance(0.2s);
    EXPECT_TRUE(app.sees(literal("0")));
    EXPECT_TRUE(app.sees(picture("cajon_respuesta_buena.png")));
    EXPECT_FALSE(app.sees(picture("cajon_respuesta_mala.png")));
    EXPECT_EQ(screen().events, Events{"1 false"});

    app.advance(1.5s);
    EXPECT_TRUE(app.sees(literal(questions[0].pregunta)));
    EXPECT_TRUE(app.sees(literal("15'")));
    EXPECT_EQ(count(picture("cajon_respuesta.png")), 4U);
}

TEST_F(QuestionPopup, ASetThatCannotBePlayedShowsAFailureInstead) {
    const Pregunta sound{.categoria = 1, .correcta = 1};
    // Each set is refused whole, before its first question: an empty one, one question where two
    // are wanted, categories outside 1 to 7, and a right answer numbered 5 out of four.
    const std::vector<Pregunta> damaged[] = {{},
                                             {sound},
                                             {sound, {.categoria = 0, .correcta = 1}},
                                             {sound, {.categoria = 8, .correcta = 1}},
                                             {{.categoria = 1, .correcta = 5}, sound}};
    for (const auto& questions : damaged) {
        EXPECT_FALSE(screen().mostrarAlertaPregunta(questions, 2));
        EXPECT_FALSE(screen().hayPopupPregunta);
        EXPECT_TRUE(app.sees(text("error_preguntas")));
        app.tap(text("aceptar"));
    }
}

struct SetResult : QuestionPopup {
    static constexpr int CATEGORY = 3;
    // Indexed from 0, so the star of category 3 is the third entry.
    static Estrellas stars(bool held) { return {0, 0, held ? 1 : 0, 0, 0, 0, 0}; }

    SetResult() {
        reset(Constantes::PARAM_MODO_PARTIDA_DUELO);
        app.network().answer("toma_jugada", {});
    }
};

// A right answer sends nothing when no star changes, as in the first and last rows. On a star
// square it wins a missing star (110) or, if the player has that one, takes the rival's (101); a
// miss there loses the player's own (010). A miss on a plain square leaves the stars alone (000).
TEST_F(SetResult, ABoardQuestionWinsLosesAndStealsStars) {
    const struct {
        bool starSquare, mine, theirs, right;
        /// "acertada", "estrellita" and "robo"; empty when nothing is sent.
        std::string report;
        bool mineAfter, theirsAfter;
    } cases[] = {
        {false, false, true, true, "", false, true},   {false, true, true, false, "000", true, true},
        {true, false, true, true, "110", true, true},  {true, false, true, false, "000", false, true},
        {true, true, true, false, "010", false, true}, {true, true, true, true, "101", true, false},
        {true, true, false, true, "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        reset(Constantes::PARAM_MODO_PARTIDA_DUELO);
        screen().esEstrella = c.starSquare;
        game().estrellitas = stars(c.mine);
        game().estrellitasOtro = stars(c.theirs);
        ask({CATEGORY});
        EXPECT_EQ(stored()["acertada"], 0);
        EXPECT_EQ(stored()["falloCat3"], 1) << "the miss is stored in advance";
        // Walking away must cost what a miss costs, so the star is marked as lost beforehand if
        // the player holds it.
        EXPECT_EQ(stored()["estrellita"].asBool(), c.starSquare && c.mine);

        answer(app, c.right);
        const auto sent = app.network().lastSent("toma_jugada");
        EXPECT_EQ(sent["acertada"].asText() + sent["estrellita"].asText() + sent["robo"].asText(), c.report);
        EXPECT_EQ(sent["falloCat3"].asBool(), !c.right);
        EXPECT_EQ(game().estrellitas, stars(c.mineAfter));
        EXPECT_EQ(game().estrellitasOtro, stars(c.theirsAfter));
        EXPECT_EQ(screen().esRobo, c.report == "101");
        EXPECT_TRUE(stored().isNull());
        EXPECT_EQ(screen().events, Events{"closed"});
    }
}

TEST_F(SetResult, AmongSeveralOpponentsOnlyThePickedOneLosesTheStar) {
    screen().esEstrella = true;
    game().partidaMultiple = "SI";
    game().estrellitas = stars(true);
    game().idsContrarios = {41, 42};
    game().estrellitasMulti = {stars(true), stars(true)};
    ask({CATEGORY});
    answer(app, true);
    EXPECT_EQ(posts("toma_jugada"), 0U) << "nobody was picked";

    // The picked id finds the star by its place: 42 is second in idsContrarios, so the second
    // entry of estrellitasMulti is cleared.
    screen().idContrinSelec = 42;
    ask({CATEGORY});
    answer(app, true);
    EXPECT_EQ(posted("toma_jugada", "idJugadorRoboEstrellaMulti"), std::vector{42});
    EXPECT_EQ(game().estrellitasMulti, (std::vector{stars(true), stars(false)}));
}

TEST_F(SetResult, RightAnswersThatSentNothingTravelOnceWithTheNextResult) {
    // The two right answers are counted up and go out with the first miss, as 2 right and 1
    // missed. The count then starts again, so the second miss carries 0.
    for (const bool right : {true, true, false, false}) {
        ask({CATEGORY});
        answer(app, right);
    }
    EXPECT_EQ(posted("toma_jugada", "aciertoCat3"), (std::vector{2, 0}));
    EXPECT_EQ(posted("toma_jugada", "falloCat3"), (std::vector{1, 1}));
}

TEST_F(SetResult, FourRightAnswersWinTheFinalRoundAlsoAfterResends) {
    screen().esRondaFinal = true;
    for (const int right : {3, 4}) {
        // Twenty lost sendings, then a success on the 21st, the last one allowed.
        app.network().drop("mandar_ronda_final", 20);
        app.network().answer("mandar_ronda_final", {}, 1);
        ask({7, 6, 5, 4, 3, 2, 1});
        answerSet(app, right, 7 - right);
        EXPECT_EQ(game().aciertos1, right);
    }
    EXPECT_EQ(screen().events, (Events{"lost", "won"}));
    EXPECT_EQ(toJson(app.network().lastSent("mandar_ronda_final")["respuestas"]), R"(["1","1","1","1","0","0","0"])");
}

TEST_F(SetResult, AChallengesOutcomeComesFromTheServer) {
    app.network().answer("toma_respuestas_reto",
                         {{"ganador", 9}, {"aciertos1", 2}, {"aciertos2", 1}, {"estrellita", 6}});
    screen().esReto = true;
    game().idReto = "12";
    ask({2, 3, 4, 6, 7, 5, 1});
    answerSet(app, 2, 5);

    const auto sent = app.network().lastSent("toma_respuestas_reto");
    EXPECT_EQ(sent["idReto"], "12");
    // Answers are listed by category, not in the order asked. The set runs 1, 5, 7, 6, 4, 3, 2, so
    // the first two answers, the right ones, fill places 1 and 5.
    EXPECT_EQ(toJson(sent["respuestas"]), R"(["1","0","0","0","1","0","0"])");
    EXPECT_EQ(std::tie(game().ganador, game().aciertos1, game().aciertos2, game().estrellita), std::tuple(9, 2, 1, 6));
}

TEST_F(SetResult, AResultThatCannotBeDeliveredStaysStored) {
    app.network().clearRules();
    app.network().drop("toma_jugada");
    ask({CATEGORY});
    answer(app, false);
    EXPECT_EQ(posts("toma_jugada"), 21U);
    EXPECT_EQ(screen().events, Events{"error"});
    EXPECT_FALSE(screen().hayCargando);
    // The text stays just as it was last sent, so that the result can still be delivered later.
    EXPECT_EQ(stored(), app.network().lastSent("toma_jugada"));
}

TEST_F(SetResult, ASuccessAfterTheScreenHasGoneClearsOnlyItsOwnText) {
    for (const bool overwritten : {false, true}) {
        // The network holds the result back while the screen is replaced. If a new set has stored
        // its own miss meanwhile, the late success must leave that text alone, or the new miss
        // would be lost.
        app.network().setHeld(true);
        ask({CATEGORY});
        answer(app, false);
        reset(Constantes::PARAM_MODO_PARTIDA_DUELO);
        if (overwritten)
            ask({CATEGORY + 1});
        app.network().setHeld(false);
        app.settle();
        EXPECT_EQ(stored().isNull(), !overwritten);
    }
}

struct WildcardInPlay : SetResult {
    static Query icon(int number) { return picture(fmt::format("power_0{}.png", number)); }

    WildcardInPlay() {
        app.network().answer("actualizar_comodin", {});
        game().comodin1 = game().comodin2 = game().comodin3 = 1;
    }
};

TEST_F(WildcardInPlay, TheFirstTwoRemoveWrongAnswersAndAreSpent) {
    game().modoJuego = Constantes::PARAM_MODO_PARTIDA_PRACTICA;
    constexpr int USES = 6;
    game().comodin1 = game().comodin2 = USES;
    // One question more than there are uses, to show that the spent icons are gone while the third
    // is still there.
    ask(std::vector(2 * USES + 1, CATEGORY));
    for (int use = 0; use < 2 * USES; ++use) {
        const int number = use % 2 + 1;
        app.tap(icon(number));
        // The first wildcard removes one wrong answer and the second removes two, leaving 3 or 2
        // boxes.
        EXPECT_EQ(count(picture("cajon_respuesta.png")), 4U - number);
        // The report tells how many were spent, not how many are left.
        EXPECT_EQ(app.network().lastSent("actualizar_comodin")[fmt::format("comodin{}", number)], 1);
        EXPECT_FALSE(app.sees(icon(3))) << "one wildcard for each question";
        answer(app, true);
    }
    EXPECT_FALSE(app.sees(icon(1)) || app.sees(icon(2)));
    EXPECT_TRUE(app.sees(icon(3)));
    EXPECT_TRUE(stored(BDLocal::HAY_PETICION_COMODIN).isNull());
}

TEST_F(WildcardInPlay, TheThirdSwapsTheQuestionAndKeepsTheMissCountedForTheOneThatWent) {
    // A spare beside the one that ask() adds and takes, or there would be nothing to swap in.
    cacheQuestions(CATEGORY, 1);
    const Pregunta first = ask({CATEGORY}).front();
    EXPECT_EQ(app.find(icon(3)).opacity(), 255);
    app.touch(icon(3));
    EXPECT_TRUE(app.sees(picture("cajon_respuesta_buena.png")));
    app.advance(0.5s);
    app.touch(answerBox(first, true));

    const Pregunta second = answer(app, false);
    EXPECT_NE(second.idPregunta, first.idPregunta);
    EXPECT_EQ(posted("toma_jugada", "idPregunta"), std::vector{second.idPregunta});
    // One miss for the question swapped away and one for the second, wrongly answered.
    EXPECT_EQ(posted("toma_jugada", "falloCat3"), std::vector{2});
    EXPECT_EQ(posted("actualizar_comodin", "comodin3"), std::vector{1});
    EXPECT_EQ(game().comodin3, 0);
}

TEST_F(WildcardInPlay, TheThirdCostsNothingWithoutAQuestionToSwapIn) {
    // ask() caches a single question and takes it at once, which leaves none to swap in.
    const Pregunta question = ask({CATEGORY}).front();
    EXPECT_LT(app.find(icon(3)).opacity(), 255) << "dimmed";
    app.tap(icon(3));
    EXPECT_EQ(game().comodin3, 1);
    EXPECT_EQ(posts("actualizar_comodin"), 0U);
    EXPECT_FALSE(app.sees(picture("cajon_respuesta_buena.png")));
    EXPECT_EQ(answer(app, true), question);
}

TEST_F(WildcardInPlay, AReportThatKeepsFailingIsDroppedWithoutAWord) {
    app.network().clearRules();
    app.network().drop("actualizar_comodin");
    ask({CATEGORY});
    app.touch(icon(1));
    // The report is stored before it is delivered. Unlike a turn's result, it is dropped after 21
    // sendings instead of being kept.
    EXPECT_EQ(stored(BDLocal::HAY_PETICION_COMODIN)["comodin1"], 1);
    app.settle();
    EXPECT_EQ(posts("actualizar_comodin"), 21U);
    EXPECT_TRUE(stored(BDLocal::HAY_PETICION_COMODIN).isNull());
    EXPECT_FALSE(screen().hayPopup || screen().hayCargando);
}

TEST_F(QuestionPopup, EachTextAndPictureStandsWhereThePopupPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    game().comodin1 = 1;
    game().comodin2 = 2;
    Pregunta question{.categoria = 4, .pregunta = "Which river runs through Vienna?", .correcta = 1, .autor = "Ana"};
    question.res1 = "Danube";
    // The sizes go by length: 6 characters are written at 30, 26 at 26 and 36 at 22.
    question.res2 = std::string(26, 'b');
    question.res3 = std::string(36, 'c');
    question.res4 = "Rhine";
    // Each answer fills a box at the top of its face; longer answers are written smaller.
    const auto written = [](int size) -> Placement {
        return {.at = {220, 30}, .size = size, .colour = BLACK, .box = {440, 70}, .align = HAlign::Centre};
    };
    const Placement count{.at = {85, 3}, .size = 24, .box = {50, 50}, .align = HAlign::Centre};
    for (const bool perAnswer : {false, true}) {
        SCOPED_TRACE(perAnswer ? "one answer at a time" : "a set");
        reset(Constantes::PARAM_MODO_PARTIDA_PRACTICA);
        // reset() has made a new game, so the wildcards must be given again for their icons and
        // counts to be there.
        game().comodin1 = 1;
        game().comodin2 = 2;
        screen().mostrarAlertaPregunta({question}, 1, perAnswer);
        app.settle();
        expectPlaced(app,
                     {
                         {literal("15'"), {.at = {435, 44}, .size = 30}},
                         {literal(Utilidades::obtenerCadenaIdioma("autor") + ":  Ana"),
                          {.at = {240, 763}, .size = 36, .box = {310, 0}, .align = HAlign::Centre}},
                         {literal(question.pregunta),
                          {.at = {240, 605}, .size = 30, .colour = BLACK, .box = {400, 200}, .align = HAlign::Centre}},
                         {literal("Danube"), written(30)},
                         {literal(question.res2), written(26)},
                         {literal(question.res3), written(22)},
                         {literal("Rhine"), written(30)},
                         {literal("1"), count},
                         {literal("2"), count},
                     });
        // Boxes lie 80 apart from 350 down when answers are judged one at a time, and 100 apart
        // from 430 down in a set.
        const std::array heights =
            perAnswer ? std::array{350.F, 270.F, 190.F, 110.F} : std::array{430.F, 330.F, 230.F, 130.F};
        std::vector<Pictured> pictures = {
            {"fondo_pregunta.jpg", {240, 400}},
            {"bt_pregunta_4.png", {240, 760}},
            {"power_01.png", {100, 35}},
            {"power_02.png", {240, 35}},
        };
        for (const float y : heights)
            pictures.push_back({"cajon_respuesta.png", {240, y}});
        expectPictures(app, pictures);
        answer(app, true);
    }
}

} // namespace
} // namespace kwizendor
