/*
 * Checks the beans for friends, chats, statistics and rankings, each read from one answer through
 * NetTest::read. Most cases turn on the form of a value: the same member may count as a text and
 * be ignored as a number, or the reverse, depending on the bean and on whether it stands at the
 * top or inside a list. The rest cover which of two lists wins and what a missing element gives.
 */
#include "net/ComentarioChat.h"
#include "net/DatosRanking.h"
#include "net/EstadisPartidaActual.h"
#include "net/NetTest.h"
#include "net/Usuario.h"

namespace kwizendor {
namespace {

using SocialBeansTest = NetTest;

TEST_F(SocialBeansTest, UserListsTakeIdentifiersOnlyAsTexts) {
    const auto answer = read<Usuario>(R"({"listaEnemigosEncontrados":null,"listaUsuariosEncontrados":[{"nombre":"Al"}],
        "listaAmigosEncontrados":[{"idUsuario":"125","nombre":"Eva"},7,{"idUsuario":125}]})");
    // The 7 is skipped as it is no object. The last friend stays but is empty, because its 125 is
    // a number.
    EXPECT_THAT(answer.getListaAmigosEncontrados(), ElementsAre(Amigo{125, "Eva"}, Amigo()));
    EXPECT_EQ(answer.getListaUsuariosEncontrados(0), (Amigo{0, "Al"}));
    EXPECT_EQ(answer.countListaEnemigosEncontrados(), 0);
}

TEST_F(SocialBeansTest, AChatBetweenTwoWinsOverAGameChat) {
    const auto chat = read<ComentarioChat>(R"({"somosAmigos":1,"listaComentariosMulti":[{}],"listaComentarios":[
        {"idChat":"3","idUsuario":"7","idAmigo":"42","texto":"hola","fecha":"hoy"},{"texto":null}]})");
    // Both lists are present, and the count of 2 shows that listaComentarios was taken, not the
    // single game comment.
    EXPECT_EQ(chat.getSomosAmigos(), 1);
    ASSERT_EQ(chat.countListaComentarios(), 2);
    EXPECT_EQ(chat.getListaComentarios(0).serialize(),
              R"({"idChat":"3","idUsuario":7,"idAmigo":42,"texto":"hola","fecha":"hoy",)" + ENVELOPE);
    // A comment without a sender is given the local player's id.
    EXPECT_EQ(chat.getListaComentarios(1).getIdUsuario(), PLAYER);
    EXPECT_EQ(chat.getListaComentarios(1).getTexto("texto"), "");
}

TEST_F(SocialBeansTest, AGameCommentIsMineWhenMarkedAsNotAnothers) {
    const auto comments = read<ComentarioChat>(R"({"listaComentarios":null,"listaComentariosMulti":[
        {"idChat":"1","jugador":"Eva","texto":"hola","esMensajeOtro":true},
        {"esMensajeOtro":false},{"esMensajeOtro":"true"},{}]})")
                              .getListaComentarios();
    std::vector<int> mine;
    for (const ComentarioChat& comment : comments)
        mine.push_back(comment.getEsMio());
    // A comment is mine when esMensajeOtro is present and is anything but the boolean true. So the
    // text "true" gives 1, while a missing member gives 0.
    ASSERT_THAT(mine, ElementsAre(0, 1, 1, 0));
    EXPECT_EQ(comments[0].serialize(), R"({"idChat":"1","jugador":"Eva","texto":"hola","esMio":0,)" + ENVELOPE);
}

TEST_F(SocialBeansTest, StatisticsAreNumbersInTheTotalsAndTextsInTheList) {
    const auto answer = read<EstadisPartidaActual>(R"({"aciertosCat2":5,"fallosCat2":"5","partidasGanadas":"9",
        "listaEstadisPartidaActual":[{"idUsuario":"77","retosGanados":"2","fallosCat7":"3","aciertosCat1":4}]})");
    // At the top the number 5 counts and the text "5" gives 0. Inside the list it is the other way
    // round, so aciertosCat1, sent as the number 4, reads as 0.
    EXPECT_EQ(answer.getAciertosCat2(), 5);
    EXPECT_EQ(answer.getFallosCat2(), 0);
    EXPECT_EQ(answer.getPartidasGanadas(), "9");

    const auto element = answer.getListaEstadisPartidaActual(0);
    EXPECT_EQ(element.idUsuarioElemento, 77);
    EXPECT_EQ(element.getRetosGanados(), 2);
    EXPECT_EQ(element.getFallosCat7(), 3);
    EXPECT_EQ(element.getAciertosCat1(), 0);
    // An index past the end gives an empty element.
    EXPECT_EQ(answer.getListaEstadisPartidaActual(1).idUsuarioElemento, 0);
}

TEST_F(SocialBeansTest, ARankingGivesWholeCountsAsTextsAndNothingBeyondAShortList) {
    const auto ranking = read<DatosRanking>(
        R"({"listaNombres":["a","b","c","d","e"],"listaNumPartidasGanadas":[12,"7",3.5,5000000000]})");
    std::vector<std::string> wins;
    for (int i = 0; i < ranking.countListaNombres(); ++i)
        wins.push_back(ranking.getListaNumPartidasGanadas(i));
    // 3.5 is not whole, 5000000000 does not fit in 32 bits, and the fifth name has no count, so
    // all three give an empty text.
    EXPECT_THAT(wins, ElementsAre("12", "7", "", "", ""));
}

} // namespace
} // namespace kwizendor
