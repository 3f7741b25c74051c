#include "server/ServerTest.h"
#include "server/store/QuestionFile.h"
#include "support/TempFolder.h"

#include <fstream>
#include <set>

namespace server {
namespace {

TEST(ShippedQuestions, EveryCategoryHasEnoughAndAllFitTheScreen) {
    for (const Language& language : LANGUAGES) {
        std::set<QuestionId> ids;
        for (int category = 1; category <= CATEGORIES; ++category) {
            const std::vector<Question> questions =
                readQuestionFile(ASSET_SOURCES "/questions", language.set, category);
            EXPECT_GE(questions.size(), language.set == FOOTBALL ? 20 : 40) << language.set << category;
            EXPECT_GE(std::ranges::count(questions, false, &Question::local), 20) << language.set << category;
            for (const Question& question : questions) {
                SCOPED_TRACE(question.text);
                EXPECT_TRUE(ids.insert(question.id).second);
                EXPECT_LE(question.text.size(), 140);
                EXPECT_THAT(question.answers, testing::Each(testing::SizeIs(testing::Le(40))));
                EXPECT_EQ(std::set(question.answers.begin(), question.answers.end()).size(), 4);
            }
        }
    }
}

/// A server whose only questions are 25 in category 1 of the English set, the last five of them local.
class QuestionTest : public ServerTest {
protected:
    QuestionTest() {
        std::filesystem::create_directory(folder.file("en"));
        std::ofstream file(folder.file("en/1.txt"));
        file << "# Numbers\n\n";
        for (int i = 0; i < 25; ++i)
            file << "Question " << i << " | right | a | b | c" << (i < 20 ? "\n" : " | local\n");
    }

    GameServer::Options withOwnQuestions() {
        GameServer::Options own = options();
        own.questionsFolder = folder.path();
        return own;
    }

    static Json deal(Player& player, const char* language, int category = 1) {
        return player.attempt("dame_grupo_preguntas", {{"idioma", language}, {"categoria", category}});
    }

    static Members suggestion(const Members& changes = {}) {
        Members members{{"idioma", "en"},  {"categoria", 2}, {"pregunta", "Which is right?"},
                        {"res1", "right"}, {"res2", "a"},    {"res3", "b"},
                        {"res4", "c"}};
        members.insert(members.end(), changes.begin(), changes.end());
        return members;
    }

    int suggest() {
        author.send("sugerir_pregunta", suggestion());
        return author.send("obtener_preguntas_en_calificacion")["preguntas"][0]["idPregunta"].number();
    }

    static Json toRate(Player& player) { return player.attempt("obtener_preguntas_para_validar", suggestion()); }

    support::TempFolder folder;
    GameServer small{withOwnQuestions()};
    Transport toSmall = [this](const std::string& request) { return small.handle(request); };
    Player author{toSmall, "Author"};
    std::array<Player, 3> raters{Player(toSmall), Player(toSmall), Player(toSmall)};
};

TEST_F(QuestionTest, NoQuestionComesBackBeforeTheCategoryIsUsedUp) {
    Texts met;
    std::set<int> rightPlaces;
    for (int group = 0; group < 10; ++group) {
        for (const Json& question : deal(author, "en")["preguntas"].items()) {
            met.push_back(question["pregunta"].text());
            rightPlaces.insert(question["correcta"].number());
            EXPECT_EQ(question["res" + question["correcta"].text()].text(), "right");
        }
    }
    ASSERT_EQ(met.size(), 100);
    for (auto pass = met.begin(); pass != met.end(); pass += 25)
        EXPECT_EQ(std::set(pass, pass + 25).size(), 25);
    EXPECT_THAT(rightPlaces, ElementsAre(1, 2, 3, 4));
}

TEST_F(QuestionTest, ARegionalLanguageLeavesOutWhatIsLocal) {
    std::set<std::string> met;
    for (int group = 0; group < 4; ++group)
        for (const std::string& text : column(deal(author, "en_us")["preguntas"], "pregunta"))
            met.insert(text);
    EXPECT_EQ(met.size(), 20);
    EXPECT_FALSE(met.contains("Question 24"));
}

TEST_F(QuestionTest, MissingQuestionsAreARefusalAndABrokenLineIsNamed) {
    EXPECT_EQ(deal(author, "de").verdict(), "srv_sin_preguntas");
    std::ofstream(folder.file("en/3.txt")) << "Fine? | a | b | c | d\nBroken? | a | b | c\n";
    EXPECT_THAT([&] { readQuestionFile(folder.path(), "en", 3); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("en/3.txt:2")));
}

TEST_F(QuestionTest, ThreeApprovalsFromOthersPutASuggestionInPlay) {
    EXPECT_EQ(author.attempt("obtener_preguntas_en_calificacion").verdict(), "srv_lista_vacia");
    const Members id{{"idPregunta", suggest()}};
    EXPECT_EQ(toRate(author).verdict(), "srv_lista_vacia");
    EXPECT_EQ(author.attempt("validar_pregunta_correcta", id).verdict(), "srv_pregunta_no_disponible");
    Player(toSmall).send("validar_pregunta_aburrida", id);

    for (Player& rater : raters) {
        EXPECT_EQ(deal(rater, "en", 2).verdict(), "srv_sin_preguntas");
        EXPECT_EQ(toRate(rater)["preguntas"].size(), 1);
        rater.send("validar_pregunta_correcta", id);
        EXPECT_EQ(rater.attempt("validar_pregunta_correcta", id).verdict(), "srv_pregunta_no_disponible");
        EXPECT_EQ(toRate(rater).verdict(), "srv_lista_vacia");
    }
    EXPECT_EQ(deal(raters[0], "en", 2)["preguntas"][0]["autor"].text(), "Author");
    EXPECT_EQ(author.send("obtener_preguntas_aprobadas")["preguntas"][0]["res1"].text(), "right");
}

TEST_F(QuestionTest, ReportsFromThreePlayersRejectASuggestionUntilItsAuthorRewritesIt) {
    const int id = suggest();
    for (const int defect : {1, 2, 3})
        raters[0].send("informar_error_pregunta_usuarios", {{"idPregunta", id}, {"miErrorPreg", defect}});
    const Members rewritten = suggestion({{"idPregunta", id}, {"pregunta", "Which one is right?"}});
    EXPECT_EQ(author.attempt("actualizar_pregunta_rechazada", rewritten).verdict(), "srv_pregunta_no_disponible");
    for (Player* rater : {&raters[1], &raters[2]})
        rater->send("informar_error_pregunta_usuarios", {{"idPregunta", id}, {"miErrorPreg", 2}});

    const Json rejected = author.send("obtener_preguntas_rechazadas")["preguntas"][0];
    EXPECT_EQ(rejected["error1"].text() + rejected["error2"].text() + rejected["error6"].text(), "130");
    EXPECT_EQ(raters[0].attempt("actualizar_pregunta_rechazada", rewritten).verdict(), "srv_pregunta_no_disponible");
    author.send("actualizar_pregunta_rechazada", rewritten);
    EXPECT_EQ(toRate(raters[0])["preguntas"][0]["pregunta"].text(), "Which one is right?");
}

TEST_F(QuestionTest, ASuggestionMustBeFitToPlay) {
    for (const Members& change : std::vector<Members>{{{"pregunta", "  Short?     "}},
                                                      {{"pregunta", std::string(141, 'x')}},
                                                      {{"pregunta", "Breaks the #p_p# cache?"}},
                                                      {{"res2", " "}},
                                                      {{"res3", std::string(41, 'x')}},
                                                      {{"res4", "right"}}})
        EXPECT_EQ(author.attempt("sugerir_pregunta", suggestion(change)).verdict(), "srv_pregunta_no_valida");
}

} // namespace
} // namespace server
