/*
 * Fills in and sends the form with which a player proposes a question, and checks its validation,
 * its layout and its dealings with a simulated network. The fixture opens the form in English
 * before each of its tests, and a test then fills in five texts, taps the send button and
 * dismisses the message that it names. What remains in the form and how often the request went out
 * tell a kept attempt from a finished one. The check of category names has no fixture, because it
 * needs an app of its own for each language.
 */
#include "FactoryTest.h"
#include "screens/factory/PantallaFabrica.h"
#include "screens/factory/PantallaFabricaSugerir.h"

namespace kwizendor {
namespace {

using namespace support;

constexpr const char* SUGGEST = "sugerir_pregunta";

// The letter takes two bytes in UTF-8, so a count of 5 gives 5 characters but 10 bytes, which
// tells a limit on bytes from one on characters. A count of zero or less gives an empty string.
std::string twoByteLetters(int count) {
    std::string letters;
    while (count-- > 0)
        letters += "ñ";
    return letters;
}

struct Suggestion : FactoryTest {
    void SetUp() override { app.open(PantallaFabricaSugerir::createScene("en", SUGGESTED_CATEGORY)); }

    // Leaves the resulting message on screen, so that each caller states which one it expects by
    // passing it to accept.
    void send(const FormTexts& texts) {
        fillForm(texts);
        app.tap(text("enviar"));
    }

    // The order is that of the form's fields: the question, the right answer, then the three wrong
    // ones.
    const FormTexts valid{RED_PLANET, "Mars", "Venus", "Saturn", "Neptune"};
};

// Follows one question through the form, the jury and the deal, starting from the factory's own
// menu and not from the form that SetUp opened.
TEST_F(Suggestion, AnApprovedSuggestionComesIntoPlay) {
    app.open(PantallaFabrica::createScene());
    app.tap(text("sugerir_preguntas"));
    app.tap(picture("bt_ico_tres_raya_3.png"));
    // The resend must not suggest it a second time.
    app.network().loseAnswer(SUGGEST, 1);
    // The padding is deliberate: the comparisons at the end expect the question and its answer
    // without the spaces around them.
    send({"  Who crossed the Alps?  ", " Hannibal ", "Nero", "Plato", "Xerxes"});
    accept("pregunta_sugerida_correcto");

    const auto pending = me.ask("obtener_preguntas_en_calificacion")["preguntas"].asList();
    // The first post reached the server and only its answer was lost, so a resend taken for a new
    // question would make two entries here. Stopping at a wrong size also protects the access to
    // the first element.
    ASSERT_EQ(pending.size(), 1U);
    Jury(app).approve(pending[0]["idPregunta"].asInt());

    // Questions are dealt at random, so it may take a few hands.
    engine::Value dealt;
    // Ends at the first hand that holds the question. If none of the 200 does, the value stays
    // null and the expectations below fail instead of the loop running on.
    for (int hand = 0; hand < 200 && dealt.isNull(); ++hand) {
        const auto answer = me.ask("dame_grupo_preguntas", {{"idioma", "en"}, {"categoria", 3}});
        for (const engine::Value& question : answer["preguntas"].asList())
            if (question["pregunta"] == "Who crossed the Alps?")
                dealt = question;
    }
    EXPECT_EQ(dealt["autor"], "Marta");
    // The right answer may stand in any position, so its field is looked up by number: a
    // "correcta" of 3 leads to "res3".
    EXPECT_EQ(dealt["res" + dealt["correcta"].asText()], "Hannibal");
}

TEST_F(Suggestion, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    // The name's box ends 8 pixels short of the send button's border, 288 pixels wide at (380, 765).
    const float nameWidth = 2 * (380 - Punto::enPixeles(144 + 8, 0).x - 200);
    // The four answer counters all read 40 and can only be told apart by their order, from the
    // highest at 420 down to the lowest at 120.
    expectPlaced(app,
                 {{text("categoria5"),
                   {.at = {200, 745}, .size = 30, .box = {nameWidth, 70 / escalaY}, .align = engine::HAlign::Centre}},
                  {text("formula_pregunta"), question(30)},
                  {text("respuesta_valida"), answer(30)},
                  {text("respuesta_invalida_3"), answer(30)},
                  {literal("140"), counter(520)},
                  {literal("40")[0], counter(420)},
                  {literal("40")[1], counter(320)},
                  {literal("40")[2], counter(220)},
                  {literal("40")[3], counter(120)}});
    EXPECT_EQ(placementOf(app.find(text("enviar"))).size, 22);
    // The caption is a child of the button, so its place is compared on the screen, while the
    // button is compared by its own position.
    expectOnScreenAt(text("enviar"), {380, 765});
    EXPECT_EQ(app.find(text("enviar")).parent()->position(), engine::Vec2(Punto{380, 765}));
    std::vector<Pictured> pictures = answerBoxes("cajon_respuesta_buena.png");
    pictures.insert(pictures.end(), {{"fondo_pregunta.jpg", {240, 400}},
                                     {"bt_pregunta_5.png", {240, 760}},
                                     {"bt_atras.png", {40, 764}, {1, 1}, 1},
                                     {"borde_enviar.png", {380, 765}, {1, 1}, 1},
                                     {"bt_verde.png", {380, 765}, {1, 1}, 1}});
    // Among the edit boxes' own grounds.
    expectPicturesAmong(app, pictures);
    // The edit boxes lie over their frames.
    for (std::size_t i = 0; i < ALTURAS_RESPUESTA.size(); ++i)
        EXPECT_EQ(app.find(field()[i + 1]).position(), engine::Vec2(Punto{240, ALTURAS_RESPUESTA[i]}));
}

TEST(SuggestionInEveryLanguage, NoCategorysNameRunsUnderTheSendButton) {
    const std::pair<const char*, engine::Locale> locales[] = {{"de", {engine::Language::German, "DE"}},
                                                              {"en", {engine::Language::English, "GB"}},
                                                              {"es", {engine::Language::Spanish, "ES"}},
                                                              {"fr", {engine::Language::French, "FR"}}};
    for (const auto& [name, locale] : locales) {
        TestApp app({.locale = locale});
        const Player author = app.signInAs("Marta");
        for (int category = 1; category <= Constantes::NUM_CATEGORIAS; ++category) {
            app.open(PantallaFabricaSugerir::createScene(name, category));
            const auto& label = static_cast<const Label&>(app.find(text(fmt::format("categoria{}", category))));
            // Measures the letters and not the label's box, which may be wider than they are. A
            // name cut short would pass this too, hence the second expectation.
            EXPECT_LT(label.inkBounds().right(), app.find(picture("borde_enviar.png")).bounds().left())
                << name << ": \"" << label.text() << "\"";
            EXPECT_FALSE(label.isCutOff()) << name << ": \"" << label.text() << "\"";
        }
    }
}

TEST_F(Suggestion, EachCheckGivesItsMessageAndKeepsWhatWasTyped) {
    // Each row would also fail a later check, or fail only once trimmed, so the rows fix both
    // order and trimming. "ninechars" has 9 characters without its spaces and is reported before
    // the empty answers; the blank last answer is reported before the repeated "Mars"; " Venus "
    // equals "Venus" once trimmed.
    const std::pair<FormTexts, const char*> cases[] = {
        {{"  ninechars  ", "", "", "", ""}, "pregunta_min_10_caracteres"},
        {{RED_PLANET, "Mars", "Mars", "Saturn", "  "}, "error_campos"},
        {{RED_PLANET, "Mars", "Venus", "Saturn", " Venus "}, "error_campos_iguales"},
    };
    for (const auto& [texts, message] : cases) {
        send(texts);
        accept(message);
        EXPECT_EQ(formTexts(), texts);
    }
    EXPECT_EQ(timesSent(SUGGEST), 0U);

    // Five letters in ten bytes pass the minimum, so that check counts bytes. "Mars" and "mars"
    // pass as different answers.
    send({twoByteLetters(5), "Mars", "mars", "Saturn", "Venus"});
    accept("pregunta_sugerida_correcto");
}

TEST_F(Suggestion, ASuccessEmptiesTheFormWhichTheReturnKeyDoesNotSend) {
    fillForm(valid);
    app.press(engine::Key::Return);
    EXPECT_EQ(timesSent(SUGGEST), 0U);
    app.tap(text("enviar"));
    accept("pregunta_sugerida_correcto");
    EXPECT_EQ(app.network().lastSent(SUGGEST)["res4"], "Neptune");

    EXPECT_EQ(formTexts(), FormTexts(5));
    EXPECT_TRUE(app.sees(text("formula_pregunta")));
    EXPECT_TRUE(app.sees(text("respuesta_invalida_3")));
    EXPECT_TRUE(app.sees(literal("140")));
    EXPECT_EQ(app.findAll(literal("40")).size(), 4U);
    EXPECT_EQ(boxOf("Right answer"), "cajon_respuesta_buena.png");
}

TEST_F(Suggestion, CountersCountBytesWhileTheLimitsCountCharacters) {
    // 65 letters are 130 bytes, which leaves 10 of 140. With 100 more the field keeps 140
    // characters, or 280 bytes, and the counter stops at 0 instead of going negative.
    app.fill(field(), twoByteLetters(65));
    EXPECT_TRUE(app.sees(literal("10")));
    app.type(twoByteLetters(100));
    EXPECT_TRUE(app.sees(literal("0")));
    app.fill(field()[1], std::string(50, 'a'));
    EXPECT_EQ(formTexts(), (FormTexts{twoByteLetters(140), std::string(40, 'a'), "", "", ""}));
}

TEST_F(Suggestion, TheMirrorShowsTheAnswerSmallerAsItGrows) {
    // The pairs sit on either side of each step: 25 bytes still get size 40, 26 to 35 get 36, and
    // 36 get 32.
    for (const auto& [bytes, size] : {std::pair{25, 40}, {26, 36}, {35, 36}, {36, 32}}) {
        const std::string answer(bytes, 'i');
        app.fill(field()[2], answer);
        app.tap(field());
        EXPECT_EQ(static_cast<Label&>(app.find(literal(answer))).style().size, size) << bytes;
    }
}

TEST_F(Suggestion, ARefusalIsShownAtOnceAndTheScreenHasTwentyResendsInAll) {
    app.network().refuse(SUGGEST, "srv_pregunta_no_valida", 1);
    send(valid);
    accept("srv_pregunta_no_valida");
    EXPECT_EQ(timesSent(SUGGEST), 1U);

    app.network().drop(SUGGEST);
    // The refused post counts as the first. The next tap brings the total to 21, and the one after
    // adds a single post, so tapping again does not renew the allowance.
    for (const std::size_t total : {21U, 22U}) {
        app.tap(text("enviar"));
        accept("ERROR_CONEXION");
        EXPECT_EQ(timesSent(SUGGEST), total);
    }
    EXPECT_EQ(formTexts(), valid);
}

} // namespace
} // namespace kwizendor
