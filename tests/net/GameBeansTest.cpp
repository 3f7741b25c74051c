/*
 * Checks how game records, game lists and rounds are read from JSON and written back. A game
 * reaches the app by two paths, through BeanDatosPartida as a plain record and through
 * Partidas::getDatosListas as a list entry, and LISTS with expectLists holds both to the same
 * reading of their lists. The inputs mix numbers and texts on purpose, because many members accept
 * just one of the two forms and otherwise take a default. NetTest supplies the stored player and
 * token and collects the log that some tests compare.
 */
#include "net/BeanDatosPartida.h"
#include "net/NetTest.h"
#include "net/Partidas.h"

namespace kwizendor {
namespace {

using GameBeansTest = NetTest;
using List = Partidas::Lista;

/// The lists that a game object and a game list entry write alike, several of them too long or mistyped.
const std::string LISTS = R"("partidaMultiple":"SI","jugadores":["Eva",5,"Luis"],
    "estrellitas":{"1":"1","3":"1","4":1},"estrellitas_otro":{"7":"1"},"estrellitas_multi":[null,{"2":"1"}],
    "contrarios":["1","2","3","4","5","6","7"],"casillas":["49"],
    "puntos1":["5","4",3,"2","1","0"],"puntos2":["1"],"categoriasDuelo":["7","6","5","4"],
    "casillas3R":[{"idUsuario":"42","categoria":"3","aciertos":"5","icono":2},{"idUsuario":7,"icono":"1"},
                  {},{},{},{},{},{},{},{}])";

// Works for either type because their list fields share names. The opponents come as an argument
// since they do not: the record calls them idsContrarios, the entry contrarios.
template <class Game>
void expectLists(const Game& game, const std::vector<int>& opponents) {
    // The number 5 among the names becomes an empty text but keeps its place, so positions still
    // match the players.
    EXPECT_THAT(game.jugadores, ElementsAre("Eva", "", "Luis"));
    // The object's keys "1" to "7" become places 0 to 6. Key "4" holds the number 1, not the text
    // "1", and counts as 0.
    EXPECT_THAT(game.estrellitas, ElementsAre(1, 0, 1, 0, 0, 0, 0));
    EXPECT_THAT(game.estrellitasOtro, ElementsAre(0, 0, 0, 0, 0, 0, 1));
    // A null element still takes a place, as seven zeros.
    EXPECT_THAT(game.estrellitasMulti, ElementsAre(Estrellas(7), Estrellas{0, 1, 0, 0, 0, 0, 0}));
    // Seven opponents are sent and the first five are kept.
    EXPECT_THAT(opponents, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(game.casillas, ElementsAre(49));
    // Six scores are cut to four, and the 3 written as a number reads as 0, which gives 5, 4, 0,
    // 2. A short list, as in puntos2, is not filled up.
    EXPECT_THAT(game.puntos1, ElementsAre(5, 4, 0, 2));
    EXPECT_THAT(game.puntos2, ElementsAre(1));
    EXPECT_THAT(game.categoriasDuelo, ElementsAre(7, 6, 5, 4));
    // Ten squares are sent and nine kept. An assertion that stops is needed here, since the next
    // lines index into the list.
    ASSERT_EQ(game.casillas3R.size(), 9U);
    EXPECT_EQ(game.casillas3R[0], (Casilla3R{"42", "3", "5", 2}));
    // Here each member has the wrong form, with idUsuario as a number and icono as a text, so the
    // square equals an empty one.
    EXPECT_EQ(game.casillas3R[1], Casilla3R());
}

// Wraps the members in braces and parses them. The parsed object is a temporary that ends with
// this statement, so the returned entry must not depend on it.
DatosListaJugadas entryOf(const std::string& members) {
    return Partidas::getDatosListas(ObjetoJson::leer("{" + members + "}").value().raiz());
}

TEST_F(GameBeansTest, AGameObjectBecomesARecord) {
    const auto game = read<BeanDatosPartida>(R"({"idPartida":"1","idTorneo":2,"modoJuego":"3","ronda":4,"tuturno":"5",
        "estado":6,"ganador":7,"idJugador2":"8","casilla":9,"casilla_otro":10,"categoria":11,"aciertos1":12,
        "aciertos2":"13","estrellita":14,"idRetado":15,"icono":16,"tipoPartida":17,"comodin1":18,"comodin2":19,
        "comodin3":"20","mostrarPopComodines":21,"jugador2":"Eva","idioma":"de","idReto":"r9",)" +
                                             LISTS + "}")
                          .getDatosPartida();
    // The values run from 1 to 21 in the order of this vector, so two swapped members would show.
    // Only comodin3 breaks the row: it is sent as the text "20" and reads as 0.
    EXPECT_THAT((std::vector{game->idPartida,    game->idTorneo,    game->modoJuego,
                             game->ronda,        game->tuturno,     game->estado,
                             game->ganador,      game->idJugador2,  game->casilla,
                             game->casilla_otro, game->categoria,   game->aciertos1,
                             game->aciertos2,    game->estrellita,  game->idRetado,
                             game->icono,        game->tipoPartida, game->comodin1,
                             game->comodin2,     game->comodin3,    game->mostrarPopComodines}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 21));
    EXPECT_THAT((std::vector{game->nombreContrincante, game->idioma, game->idReto, game->partidaMultiple}),
                ElementsAre("Eva", "de", "r9", "SI"));
    expectLists(*game, game->idsContrarios);
    // Stops a short log before the iterator would be moved past its end.
    ASSERT_GE(logged.size(), 8U);
    EXPECT_THAT(std::vector(logged.begin(), logged.begin() + 8),
                ElementsAre("getEstrellitas", "Estrella 1 = 1", "Estrella 2 = ", "Estrella 3 = 1",
                            "Estrella 4 = ", "Estrella 5 = ", "Estrella 6 = ", "Estrella 7 = "));
}

// Lists of the wrong kind, such as an array for estrellitas or a number for puntos1, read as
// empty. The one name is dropped as well, since partidaMultiple is absent.
TEST_F(GameBeansTest, ABareGameObjectIsABoardGameWithOnlyWhatExists) {
    const auto game = read<BeanDatosPartida>(R"({"jugadores":["Eva"],"estrellitas":["1"],"puntos1":3,
        "casillas3R":[{},{},"x",{}]})")
                          .getDatosPartida();
    EXPECT_EQ(game->modoJuego, 1);
    EXPECT_EQ(game->ganador, 0);
    EXPECT_EQ(game->tipoPendiente, -1);
    EXPECT_EQ(game->partidaMultiple, "");
    EXPECT_THAT(game->jugadores, IsEmpty());
    EXPECT_THAT(game->estrellitas, IsEmpty());
    EXPECT_THAT(game->puntos1, IsEmpty());
    // Reading stops at the first element that is not an object. Skipping "x" instead would give 3.
    EXPECT_EQ(game->casillas3R.size(), 2U);
}

TEST_F(GameBeansTest, EachNumberOfAListEntryHasItsFormAndItsDefault) {
    // Each row groups members that follow the same rule: what is stored when 7 arrives as a
    // number, when it arrives as a text, and when the member is missing. For example, tuturno
    // takes only the number and idPartida only the text.
    const struct {
        std::vector<std::string> names;
        int fromNumber;
        int fromText;
        int absent;
    } cases[] = {
        {{"idPartida", "estado", "tipoPendiente"}, -1, 7, -1},
        {{"casilla", "casilla_otro", "idRetador", "idJugador2", "tieneTurno"}, 0, 7, 0},
        {{"modoJuego"}, 1, 7, 1},
        {{"tuturno", "ronda", "dias", "horas", "minutos"}, 7, 0, 0},
        {{"ganador"}, 7, 7, -1},
        {{"chat", "tipoPartida", "comodin1", "comodin2", "comodin3", "mostrarPopComodines", "fechaUltimoChat"},
         7,
         7,
         0},
    };
    for (const auto& c : cases) {
        for (const std::string& name : c.names) {
            SCOPED_TRACE(name);
            // No row expects 99, so a member that was never stored cannot pass for one with a
            // default.
            const auto stored = [&](const std::string& members) { return entryOf(members).miembro(name).numero(99); };
            EXPECT_EQ(stored('"' + name + R"(":7)"), c.fromNumber);
            EXPECT_EQ(stored('"' + name + R"(":"7")"), c.fromText);
            EXPECT_EQ(stored(""), c.absent);
        }
    }
    // 5000000000 does not fit in 32 bits. As a text it is kept whole; as a number it falls back to
    // 0, although a small number is accepted.
    EXPECT_EQ(entryOf(R"("fechaUltimoChat":"5000000000")").getFechaUltimoChat(), 5000000000);
    EXPECT_EQ(entryOf(R"("fechaUltimoChat":5000000000)").getFechaUltimoChat(), 0);
}

TEST_F(GameBeansTest, ABareListEntryHoldsEveryMemberInItsPlaceWithItsDefault) {
    const auto bare = entryOf(R"("idioma":"es","fecha":"hoy")");
    // Compares the whole text, so the order of the members counts as well as their defaults. Only
    // idioma and fecha come from the input.
    EXPECT_EQ(bare.serialize(),
              R"({"idPartida":-1,"estado":-1,"idioma":"es","ganador":-1,"partidaMultiple":"NO","tuturno":0,"ronda":0,)"
              R"("casilla":0,"idRetador":0,"casilla_otro":0,"idJugador2":0,"nombre":"","tieneTurno":0,"fecha":"hoy",)"
              R"("dias":0,"horas":0,"minutos":0,"modoJuego":1,"tipoPendiente":-1,"fechaUltimoChat":0,"chat":0,)"
              R"("tipoPartida":0,"comodin1":0,"comodin2":0,"comodin3":0,"mostrarPopComodines":0,)" +
                  ENVELOPE);
    EXPECT_EQ(bare.numJugadores, 1);
    EXPECT_THAT(bare.estrellitas, IsEmpty());
    EXPECT_THAT(bare.casillas3R, IsEmpty());
}

TEST_F(GameBeansTest, AListEntryHasItsTextsAndItsListsTakenApart) {
    const auto full = entryOf(R"("jugador2":"Eva","idioma":"fr","idReto":"r9",)" + LISTS);
    EXPECT_EQ(full.getTexto("nombre"), "Eva");
    EXPECT_EQ(full.getTexto("idioma"), "fr");
    EXPECT_EQ(full.getIdReto(), "r9");
    // The count includes the player whose name was mistyped and reads as empty.
    EXPECT_EQ(full.numJugadores, 3);
    expectLists(full, full.contrarios);

    // Without partidaMultiple the entry counts one player and ignores the two names sent.
    const auto bare = entryOf(R"("jugador2":null,"jugadores":["Eva","Luis"])");
    EXPECT_EQ(bare.getPartidaMultiple(), "NO");
    EXPECT_EQ(bare.numJugadores, 1);
    EXPECT_THAT(bare.jugadores, IsEmpty());
    // Unlike the other members, idReto gets no default and stays absent.
    EXPECT_FALSE(bare.miembro("idReto").existe());
}

TEST_F(GameBeansTest, APageIsCutFromTheListsWithoutTouchingThemOrTheToken) {
    auto all = read<Partidas>(R"({"newToken":"old","listaJugadasOtro":null,"listaJugadasPendientes":[{}],
        "listaJugadasMias":[{"idPartida":"1"},"junk",{"idPartida":"3"}],"listaJugadasTerminadas":[{},{}]})");
    Partidas page;
    // Copies each element as it stands, "junk" included, from one bean into the other.
    for (const ValorJson entry : all.entradas(List::Mias).elementos())
        page.addEntrada(List::Mias, entry);

    // Replaces the source with its own round trip before counting. The page is read only after
    // this, so its entries must not rely on the earlier source.
    all = read<Partidas>(all.serialize());
    // The counts are of raw elements, so "junk" makes three in the first list, while a null list
    // counts as none.
    EXPECT_THAT((std::vector{all.countListaJugadasMias(), all.countListaJugadasPendientes(),
                             all.countListaJugadasOtro(), all.countListaJugadasTerminadas()}),
                ElementsAre(3, 1, 0, 2));
    EXPECT_FALSE(all.getTorneos());
    EXPECT_EQ(storedToken(), "my-token");

    const auto games = page.getJugadas(List::Mias);
    // Only objects become games, so the three raw entries yield two.
    ASSERT_EQ(games.size(), 2U);
    EXPECT_EQ(games[0].getIdPartida(), 1);
    EXPECT_EQ(games[1].getIdPartida(), 3);
}

TEST_F(GameBeansTest, AListRequestCarriesFourEmptyLists) {
    Partidas request;
    request.setTipoLista(2);
    EXPECT_EQ(request.serialize(), R"({"tipoLista":2,"listaJugadasMias":[],"listaJugadasOtro":[],)"
                                   R"("listaJugadasPendientes":[],"listaJugadasTerminadas":[],)" +
                                       ENVELOPE);
}

TEST_F(GameBeansTest, AGameRequestSendsAnswersAndPlayersAsTexts) {
    DatosListaJugadas request;
    request.setRespuestas({1, 0, 2, 1, -1});
    request.setJugadoresServidor({12, 7});
    // Only an answer of exactly 1 is sent as "1"; the 2 and the -1 become "0". Five answers are
    // filled up with "0" to seven.
    EXPECT_EQ(request.serialize(), R"({"respuestas":["1","0","0","1","0","0","0"],"jugadores":["12","7"],)" + ENVELOPE);
    EXPECT_THAT(logged, ElementsAre("jugador 0 12", "jugador 1 7"));
}

// Reads the bean directly, not through getDatosListas, so the rules differ: comodin1 as a text
// gives 0 here, whereas a list entry accepts it. The lists come from the Servidor getters, and
// numJugadores stays 0 because nothing has taken the entry apart.
TEST_F(GameBeansTest, ARoundAnswerIsReadAsTheServerWroteIt) {
    const auto round = read<DatosListaJugadas>(
        R"({"idPartida":57,"nombresJugadores":["Eva","Ana"],"comodin1":"2","comodin2":2,)" + LISTS + "}");
    EXPECT_EQ(round.getIdPartida(), 57);
    EXPECT_EQ(round.getNombresJugadores(), "Eva");
    EXPECT_EQ(round.getGanador(), -1);
    EXPECT_EQ(round.getComodin1(), 0);
    EXPECT_EQ(round.getComodin2(), 2);
    EXPECT_THAT(round.getPuntos1Servidor(), ElementsAre(5, 4, 0, 2));
    EXPECT_EQ(round.getCasilla3RServidor().size(), 9U);
    EXPECT_EQ(round.numJugadores, 0);
}

} // namespace
} // namespace kwizendor
