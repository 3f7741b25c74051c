/*
 * Rates and reports other players' questions on the screen that first has the player answer them.
 * Questions are suggested before open(), which fetches them. Each then passes through the same
 * steps: an answer, a slide to the rating buttons, and a rating or some reports that bring on the
 * next question. Much of this depends on time, so the tests advance the clock by set amounts to
 * land before, during or after the slides.
 */
#include "FactoryTest.h"
#include "screens/factory/PantallaFabricaSugerirValidar.h"
#include "screens/factory/PantallaFabricaValidar.h"

namespace kwizendor {
namespace {

using namespace support;

constexpr const char* FETCH = "obtener_preguntas_para_validar";
constexpr const char* REPORT = "informar_error_pregunta_usuarios";
constexpr const char* RED_MOONS = "Which planet has two moons?";

struct Rating : FactoryTest {
    // The language and category have to be those of the suggested questions, or the fetch would
    // bring none.
    void open() { app.open(PantallaFabricaValidar::createScene("en", SUGGESTED_CATEGORY)); }

    // A question that follows another takes no answer in its first half second, hence the wait
    // before the tap. The two seconds after it let the slides finish, so that the ratings can be
    // tapped.
    void answerAndWait() {
        app.advance(0.5s);
        app.tap(literal("Mars"));
        app.advance(2s);
    }

    // The questions come from someone other than the signed-in player, who only rates them. The
    // author can also ask the server directly how they fared.
    Player author = app.newPlayer("Pablo");
};

TEST_F(Rating, EachRatingIsPostedAndMovesOnUntilNoneIsLeft) {
    // Elements in braces are evaluated in order, so the questions are suggested in the order of
    // the table, which is also the order they are expected to come up in.
    const struct {
        const char* button;
        const char* action;
        int question;
    } ratings[] = {
        {"es_correcta", "validar_pregunta_correcta", suggest(author, RED_PLANET)},
        {"es_aburrida", "validar_pregunta_aburrida", suggest(author, RED_MOONS)},
        {"no_me_la_se", "validar_pregunta_no_me_la_se", suggest(author, "Where is Olympus Mons?")},
    };
    // Two approvals in advance leave the first question one short. The player's own es_correcta
    // completes it, and the author finds it among the approved at the end.
    Jury(app).approve(ratings[0].question, 2);

    open();
    EXPECT_TRUE(app.sees(containing(":  Pablo"))) << app.describe();
    for (const auto& rating : ratings) {
        // Still one fetch in each round: all three questions came together, and rating one merely
        // moves to the next.
        EXPECT_EQ(timesSent(FETCH), 1U);
        answerAndWait();
        app.tap(text(rating.button));
        EXPECT_EQ(app.network().lastSent(rating.action)["idPregunta"], rating.question);
    }
    accept("error_no_hay_mas_preg");
    EXPECT_TRUE(app.showing<PantallaFabricaSugerirValidar>());
    EXPECT_EQ(author.ask("obtener_preguntas_aprobadas")["preguntas"].asList().at(0)["pregunta"], RED_PLANET);
}

TEST_F(Rating, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    // The fourth answer is too long for the usual letters and is drawn at 22, while Mars beside it
    // keeps its 30.
    suggest(author, RED_PLANET, {"Mars", "Venus", "Saturn", "The brightest one of the evening sky"});
    open();
    expectPlaced(app, {{literal("By:  Pablo"),
                        {.at = {240, 765}, .size = 32, .box = {320, 0}, .align = engine::HAlign::Centre, .z = 1}},
                       {literal(RED_PLANET), question(30)},
                       {literal("Mars"), answer(30)},
                       {literal("The brightest one of the evening sky"), answer(22)}});
    std::vector<Pictured> pictures = answerBoxes();
    pictures.insert(pictures.end(), {{"fondo_pregunta.jpg", {240, 400}},
                                     {"bt_pregunta_5.png", {240, 760}, {1, 1}, 1},
                                     {"bt_atras.png", {40, 764}, {1, 1}, 1}});
    expectPicturesAmong(app, pictures);
    answerAndWait();
    const engine::Vec2 flat{1, 0.9F};
    expectPicturesAmong(app, {{"cajon_respuesta_buena.png", {240, 440}, flat},
                              {"cajon_respuesta_aburrida.png", {240, 360}, flat},
                              {"cajon_respuesta_no_me_la_se.png", {240, 280}, flat},
                              {"cajon_error.png", {120, 190}},
                              {"cajon_error.png", {360, 190}},
                              {"cajon_error.png", {120, 120}},
                              {"cajon_error.png", {360, 120}},
                              {"cajon_error.png", {120, 50}},
                              {"cajon_error.png", {360, 50}}});
    expectPlaced(app,
                 {{text("es_correcta"), answer(32)},
                  {text("es_aburrida"), answer(32)},
                  {text("no_me_la_se"), answer(32)},
                  {text("la_pregunta_tiene_error_1"),
                   {.at = {110, 33}, .size = 20, .box = Caja::enPixeles(200, 80), .align = engine::HAlign::Centre}}});
    // A single report replaces the three ratings with one button at height 360, where the middle
    // rating was.
    app.tap(text("la_pregunta_tiene_error_6"));
    expectPlaced(app, {{text("continuar"), answer(32)}});
    expectPicturesAmong(app, {{"cajon_respuesta_buena.png", {240, 360}, flat}});
}

// After a wrong answer both the chosen box and the right one are marked. The touch on Saturn and
// the back button come while the slides are pending and change nothing: Saturn's box stays plain
// and the last sound is still that of the wrong answer.
TEST_F(Rating, AWrongAnswerIsMarkedAndOnlyTheBackKeyWorksMeanwhile) {
    suggest(author, RED_PLANET);
    open();
    app.touch(literal("Venus"));
    app.advance(1s);
    app.touch(literal("Saturn"));
    app.tap(picture("bt_atras.png"));
    EXPECT_EQ(boxOf("Mars"), "cajon_respuesta_buena.png");
    EXPECT_EQ(boxOf("Venus"), "cajon_respuesta_mala.png");
    EXPECT_EQ(boxOf("Saturn"), "cajon_respuesta.png");
    EXPECT_EQ(app.soundsPlayed().back(), "sonido/respuesta_tocada_mala.mp3");

    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaFabricaSugerirValidar>());
}

TEST_F(Rating, ReportsReplaceTheRatingsUntilTheNextQuestion) {
    suggest(author, RED_PLANET);
    suggest(author, RED_MOONS);
    open();
    answerAndWait();
    app.tap(text("la_pregunta_tiene_error_2"));
    app.tap(text("la_pregunta_tiene_error_5"));
    // Six defects less the two reported.
    EXPECT_EQ(app.findAll(picture("cajon_error.png")).size(), 4U);
    EXPECT_FALSE(app.sees(text("es_correcta")));

    app.tap(text("continuar"));
    const auto reports = app.network().sent(REPORT);
    // Stops the test here if the number is wrong, as the next lines index into the reports. Each
    // defect has its own request, in the order tapped.
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0]["miErrorPreg"], 2);
    EXPECT_EQ(reports[1]["miErrorPreg"], 5);
    EXPECT_EQ(timesSent("validar_pregunta_aburrida"), 0U) << "it lies where the continue button does";

    answerAndWait();
    EXPECT_EQ(app.findAll(picture("cajon_error.png")).size(), 6U);
    EXPECT_TRUE(app.sees(text("es_correcta")));
    EXPECT_FALSE(app.sees(text("continuar")));
}

TEST_F(Rating, ARatingInTheMiddleOfTheSlidesLeavesTheNextQuestionInPlace) {
    suggest(author, RED_PLANET);
    suggest(author, RED_MOONS);
    open();
    app.touch(literal("Mars"));
    // Lands while the boxes are still sliding. The rating is touched at that moment, and Venus
    // right after it, when the next question has only just arrived.
    app.advance(1.36s);
    app.touch(text("es_correcta"));
    app.touch(literal("Venus"));
    app.advance(2s);

    EXPECT_TRUE(app.sees(literal(RED_MOONS)));
    const auto boxes = app.findAll(picture("cajon_respuesta.png"));
    ASSERT_EQ(boxes.size(), 4U) << "an answer in the first half second does not count";
    // Slides left over from the first question must not shift the second one's boxes. This is the
    // raw position, not a point of the layout's grid.
    for (const engine::Node* box : boxes)
        EXPECT_EQ(box->position().x, 360);
    EXPECT_FALSE(app.sees(text("es_correcta")));
    EXPECT_FALSE(app.sees(picture("cajon_error.png")));
}

// An empty reply and a refusal are each final after one request. Only a dropped one is sent again,
// 20 times after the first, which makes 21.
TEST_F(Rating, AFetchThatBringsNothingEndsInTheSameAlert) {
    const std::pair<Accion, std::size_t> cases[] = {
        {[this] {
             app.network().answer(FETCH, {{"preguntas", engine::ValueList{}}});
         },
         1},
        {[this] { app.network().refuse(FETCH, "old_token"); }, 1},
        {[this] { app.network().drop(FETCH); }, 21},
    };
    for (const auto& [arrange, attempts] : cases) {
        // The rules and the record of the last case are cleared before arrange sets the new ones.
        // That is why the table holds functions: a rule set while building it would be wiped here.
        app.network().clearRules();
        app.network().clearRecord();
        arrange();
        open();
        accept("error_no_hay_mas_preg");
        EXPECT_EQ(timesSent(FETCH), attempts);
    }
}

} // namespace
} // namespace kwizendor
