/*
 * Checks the beans that carry questions, and the live duel that two players exchange. The first
 * tests feed similar answers to GrupoPreguntas, DatosListaJugadas and PartidaDueloReal, which read
 * the same members under different rules. The duel tests then follow a duel through its life:
 * reading members, adding rounds, writing the result, writing a text for the other player and
 * turning that player's text around with desdeRival.
 */
#include "net/DatosListaJugadas.h"
#include "net/GrupoPreguntas.h"
#include "net/NetTest.h"
#include "net/PartidaDueloReal.h"

namespace kwizendor {
namespace {

using testing::HasSubstr;
using testing::Not;
using QuestionBeansTest = NetTest;
using LiveDuelTest = NetTest;

TEST_F(QuestionBeansTest, OnlyADuelTakesNumbersAndOnlyAGroupTakesErrorCounts) {
    // The first question has its numbers as texts, and " 2x" reads as 2: the leading space is
    // skipped and reading stops at the x. The last one has them as numbers, which only the duel
    // takes.
    const std::string answer = R"({"preguntas":[
        {"idPregunta":"1234","categoria":"6","pregunta":"¿Q?","res1":"a","res2":"b","res3":"c","res4":"d",
         "correcta":" 2x","autor":"Eva","error1":null,"error2":"2","error3":"3","error4":"4","error5":"5","error6":"6"},
        "junk",
        {"idPregunta":7,"categoria":3,"correcta":4,"pregunta":5,"error2":"4"}]})";
    const auto group = read<GrupoPreguntas>(answer);
    // Counts raw elements, "junk" included, so it may exceed the size of the list that
    // getPreguntas returns.
    EXPECT_EQ(group.countPreguntas(), 3);
    EXPECT_THAT(group.getPreguntas(),
                ElementsAre(Pregunta{1234, 6, "¿Q?", "a", "b", "c", "d", 2, "Eva", 0, 2, 3, 4, 5, 6}, Pregunta()));
    EXPECT_EQ(group.getPreguntas(0).idPregunta, 1234);
    // An index past the end gives an empty question.
    EXPECT_EQ(group.getPreguntas(3), Pregunta());

    EXPECT_THAT(read<PartidaDueloReal>(answer).getPreguntas(),
                ElementsAre(Pregunta{1234, 6, "¿Q?", "a", "b", "c", "d", 2, "Eva"},
                            Pregunta{.idPregunta = 7, .categoria = 3, .correcta = 4}));
}

TEST_F(QuestionBeansTest, AChallengeIsSevenQuestionsInPlayingOrderOrNone) {
    const auto challenge = [](int count, const std::string& last) {
        std::string answer = R"({"preguntas":[)";
        for (int i = 0; i < count; ++i)
            answer += fmt::format(R"({{"idPregunta":"{}"}},)", 10 + i);
        std::vector<int> ids;
        for (const Pregunta& question : read<DatosListaJugadas>(answer + last + "]}").getPreguntasReto())
            ids.push_back(question.idPregunta);
        return ids;
    };
    // The ids run from 10 by position. The first seven are kept and reordered, so 16, at position
    // 6, is played first, while 17 and 18 are dropped.
    EXPECT_THAT(challenge(9, "null"), ElementsAre(16, 12, 14, 13, 11, 15, 10));
    EXPECT_THAT(challenge(5, "{}"), IsEmpty());
    // Seven elements are not enough: null is no question, which leaves six and so no challenge.
    EXPECT_THAT(challenge(6, "null"), IsEmpty());
}

TEST_F(LiveDuelTest, ReadsAMemberOrOneOfItsElements) {
    const auto duel = read<PartidaDueloReal>(R"({"categorias":[3,"5",7,1],"ronda":"2"})");
    EXPECT_EQ(duel.getInt("categorias", 1), 5);
    EXPECT_EQ(duel.getInt("categorias", 2), 7);
    // Everything that does not fit reads as 0: an index past the end, a list asked for without an
    // index, and a single value asked for with one.
    EXPECT_EQ(duel.getInt("categorias", 4), 0);
    EXPECT_EQ(duel.getInt("categorias"), 0);
    EXPECT_EQ(duel.getInt("ronda"), 2);
    EXPECT_EQ(duel.getInt("ronda", 0), 0);
}

TEST_F(LiveDuelTest, TheResultHasTheRoundsOnceAndNoQuestions) {
    EXPECT_EQ(PartidaDueloReal().serialize(), "{" + ENVELOPE);

    auto duel = read<PartidaDueloReal>(R"({"categorias":[1],"preguntas":[{}],"rondas":["forged"]})");
    duel.addRonda(7, 1, 3);
    duel.addRonda(9, 1, 4);
    duel.clearPreguntas();
    duel.setGanador(9);
    const std::string expected = R"({"categorias":[1],"ganador":9,"rondas":[{"idUsuario":7,"ronda":1,"aciertos":3},)"
                                 R"({"idUsuario":9,"ronda":1,"aciertos":4}],)" +
                                 ENVELOPE;
    EXPECT_EQ(duel.serialize(), expected);
    // Writing twice must give the same text, so serialize may not leave the rounds behind in the
    // bean.
    EXPECT_EQ(duel.serialize(), expected);
}

TEST_F(LiveDuelTest, TheTextForThePeerHoldsNoSecret) {
    // Repeats the secret members and also nests them in an array, so removing just the first
    // match, or only top-level ones, would fail.
    const auto duel = read<PartidaDueloReal>(R"({"token":"secret","idUsuario":42,"nombreContrincante":"Eva",
        "newToken":"secret","token":"secret","echo":[{"deviceID":"secret","token":"secret"}],"newToken":"secret"})");
    const std::string text = duel.textoParaRival();
    // "my-" catches this player's own stored device and token, and "oken" both token and newToken.
    for (const char* forbidden : {"secret", "my-", "oken", "deviceID"})
        EXPECT_THAT(text, Not(HasSubstr(forbidden)));

    const auto sent = read<PartidaDueloReal>(text);
    // The other player must see the sender as the opponent, so the name in the text is the local
    // one, while the duel itself keeps "Eva".
    EXPECT_EQ(sent.getTexto("nombreContrincante"), "Ana");
    EXPECT_EQ(sent.getInt("idUsuario"), PLAYER);
    EXPECT_EQ(sent.getInt("estado"), 1);
    EXPECT_EQ(duel.getTexto("nombreContrincante"), "Eva");
}

TEST_F(LiveDuelTest, ThePeersTextIsTurnedAroundAndCannotChangeTheToken) {
    // The sender's idUsuario becomes idJugador2, and of the two values given the first, 7, wins.
    // The game number comes from the argument, and master flips from 1 to 0.
    const auto duel = PartidaDueloReal::desdeRival(
        R"({"idUsuario":"7","idUsuario":8,"idJugador2":42,"master":1,"newToken":"forged","preguntas":[{}]})", 500);
    ASSERT_TRUE(duel);
    EXPECT_THAT((std::vector{duel->getInt("idPartida"), duel->getInt("idUsuario"), duel->getInt("idJugador2"),
                             duel->getInt("estado"), duel->getInt("master"), duel->countPreguntas()}),
                ElementsAre(500, PLAYER, 7, 1, 0, 1));
    EXPECT_EQ(storedToken(), "my-token");
    EXPECT_FALSE(PartidaDueloReal::desdeRival("[]", 500));
}

} // namespace
} // namespace kwizendor
