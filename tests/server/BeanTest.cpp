// The client takes a wrongly typed member for an absent one, so these tests read the answers with its own beans.

#include "core/BDLocal.h"
#include "engine/Settings.h"
#include "net/BeanDatosPartida.h"
#include "net/ComentarioChat.h"
#include "net/DatosRanking.h"
#include "net/EstadisPartidaActual.h"
#include "net/EstadisTorneo.h"
#include "net/GrupoPreguntas.h"
#include "net/PartidaDueloReal.h"
#include "net/Partidas.h"
#include "server/ServerTest.h"
#include "support/TempFolder.h"

namespace server {
namespace {

using namespace kwizendor;
using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

// Lets the client's beans read what the server answers. A test acts through the players, reads the
// outcome into a bean with read() or entry(), and compares the getters with what was played.
// Numbers in a row that should be equal are put in one array, so that a failure shows them
// together.
class BeanTest : public ServerTest {
protected:
    // The answer is turned back into text because the beans parse text. Bean appears in no
    // parameter, so the caller has to name it. A refused request fails the test here, but the bean
    // is still returned and the checks after it run too.
    template <class Bean>
    static Bean read(Player& player, std::string_view action, const Members& members = {}) {
        Bean bean;
        bean.deserialize(player.send(action, members).dump());
        EXPECT_TRUE(bean.getCorrecto());
        return bean;
    }

    // Asks for the lists anew at each call, so the row shows the state of that moment. An empty
    // list makes at(0) throw, which ends the test.
    static DatosListaJugadas entry(Player& player, Partidas::Lista list) {
        return read<Partidas>(player, "datos_principal").getJugadas(list).at(0);
    }

    // Passes only if the bean has found every member of the question: a number left at 0 falls
    // outside the ranges, and an empty text is caught by the last check.
    static void expectComplete(const Pregunta& question) {
        EXPECT_GT(question.idPregunta, 0);
        EXPECT_THAT(question.categoria, AllOf(Ge(1), Le(7)));
        EXPECT_THAT(question.correcta, AllOf(Ge(1), Le(4)));
        EXPECT_THAT(
            (Texts{question.pregunta, question.res1, question.res2, question.res3, question.res4, question.autor}),
            Each(testing::Ne("")));
    }

    // Has to stand before settings, which is built from its path; members are destroyed in
    // reverse, so the folder also outlives the settings.
    support::TempFolder folder;
    engine::Settings settings{folder.path()};
};

TEST_F(BeanTest, ABoardGameOfSeveralReadsTheSameInTheListAndOnItsOwn) {
    // The seats are Ana, Cleo, Ben. Ana wins star 2 and keeps the turn, then moves to square 20
    // without a hit, which hands it to Cleo. Cleo wins star 7 and challenges Ana from square 38.
    const int id = startWithThree();
    winStar(ana, id, 2);
    ana.send("toma_jugada", move(id, {{"casilla", 20}}));
    winStar(cleo, id, 7);
    cleo.send("nuevo_reto", {{"idPartida", id}, {"casilla", 38}, {"idRetado", ana.id}});
    ben.send("guardar_chat_multi", {{"idPartida", id}, {"texto", "Hello"}});
    now += 90min;

    const DatosListaJugadas row = entry(cleo, Partidas::Lista::Mias);
    EXPECT_EQ(row.getIdPartida(), id);
    EXPECT_THAT((std::array{row.getEstado(), row.getModoJuego(), row.getTuturno(), row.getComodin3(),
                            row.getMostrarPopComodines()}),
                Each(1));
    // Two days less the 90 minutes that have passed: 46 hours 30 minutes, or 1 day, 22 hours and
    // 30 minutes.
    EXPECT_THAT((std::array{row.getInt("dias"), row.getInt("horas"), row.getInt("minutos")}), ElementsAre(1, 22, 30));
    // The challenger answers first, so an open challenge leaves the turn with Cleo.
    EXPECT_THAT((std::array{row.getInt("tieneTurno"), row.getIdJugadorRetador()}), Each(cleo.id));
    EXPECT_EQ(row.getInt("tipoPendiente"), -1);
    EXPECT_EQ(row.getTexto("fecha"), "2027-01-03 12:00:00");
    EXPECT_EQ(row.getFechaUltimoChat(), std::chrono::system_clock::to_time_t(now - 90min));
    EXPECT_EQ(row.getIdReto(), "1");
    EXPECT_EQ(row.getCasilla(), 38);
    EXPECT_THAT(row.estrellitas, ElementsAre(0, 0, 0, 0, 0, 0, 1));
    // The opponents come in seat order from the reader's own seat on, so Cleo sees Ben before Ana.
    // The four lists share that order: index 0 is Ben on square 1 without a star, index 1 is Ana
    // on square 20 with star 2.
    EXPECT_THAT(row.jugadores, ElementsAre("Ben", "Ana"));
    EXPECT_THAT(row.contrarios, ElementsAre(ben.id, ana.id));
    EXPECT_THAT(row.casillas, ElementsAre(1, 20));
    EXPECT_THAT(row.estrellitasMulti, ElementsAre(Each(0), ElementsAre(0, 1, 0, 0, 0, 0, 0)));

    const auto record = read<BeanDatosPartida>(cleo, "info_partida", {{"idPartida", id}}).getDatosPartida();
    EXPECT_EQ(record->partidaMultiple, "SI");
    EXPECT_EQ(record->idRetado, ana.id);
    // Compares the five lists of the game read on its own with those of the row, so the two
    // answers cannot drift apart unnoticed.
    EXPECT_EQ(std::tie(record->jugadores, record->idsContrarios, record->casillas, record->estrellitas,
                       record->estrellitasMulti),
              std::tie(row.jugadores, row.contrarios, row.casillas, row.estrellitas, row.estrellitasMulti));
    EXPECT_THAT((std::array{record->comodin1, record->comodin2, record->comodin3, record->mostrarPopComodines}),
                Each(1));

    const auto chat = read<ComentarioChat>(ben, "mostrar_chat_multi", {{"idPartida", id}});
    // Nobody was befriended in this test; in the chat of a game the flag is 1 all the same.
    EXPECT_EQ(chat.getSomosAmigos(), 1);
    EXPECT_EQ(chat.getListaComentarios(0).getEsMio(), 1);
    // The same line read by Ana: whether it is one's own depends on who asks.
    const auto line = read<ComentarioChat>(ana, "mostrar_chat_multi", {{"idPartida", id}}).getListaComentarios(0);
    EXPECT_EQ(line.getEsMio(), 0);
    EXPECT_THAT((Texts{line.getIdChat(), line.getTexto("jugador"), line.getTexto("texto")}),
                ElementsAre("1", "Ben", "Hello"));
}

TEST_F(BeanTest, ChallengesAndStatistics) {
    const int id = start(ana, ben);
    winStar(ana, id, 4);
    const auto created =
        read<DatosListaJugadas>(ana, "nuevo_reto", {{"idPartida", id}, {"casilla", 13}, {"idRetado", ben.id}});
    // The two members are also taken out one by one below, as challenge[0] and challenge[1], to
    // build the longer requests.
    const Members challenge{{"idPartida", id}, {"idReto", created.getIdReto()}};
    const auto asked = read<DatosListaJugadas>(ana, "dame_preguntas_reto", challenge);
    EXPECT_EQ(asked.getIdRetado(), ben.id);
    EXPECT_THAT(asked.getPreguntasReto(), SizeIs(7));
    std::ranges::for_each(asked.getPreguntasReto(), expectComplete);
    // Ana has made the challenge and so answers first, with 2 hits; Ben's 6 then decide it for
    // him. The figures for categories 1 and 7 are sent along to turn up in the statistics below.
    ana.send("toma_respuestas_reto",
             {challenge[0], challenge[1], {"respuestas", marks(2)}, {"aciertoCat1", 1}, {"falloCat7", 1}});
    ben.send("toma_respuestas_reto", {challenge[0], challenge[1], {"respuestas", marks(6)}});

    const auto result = read<DatosListaJugadas>(ana, "info_fin_reto", challenge);
    // Ben wins 6 to 2, and the star lost is Ana's only one, that of category 4.
    EXPECT_THAT((std::array{result.getGanador(), result.getAciertos1(), result.getAciertos2(), result.getEstrellita(),
                            result.getIdJugadorRetador()}),
                ElementsAre(ben.id, 2, 6, 4, ben.id));

    // Whoever ends a running game loses it, so this gives Ana her lost game and Ben the win that
    // the ranking shows.
    ana.send("terminar_partida", {{"idPartida", id}});
    const auto ofGame =
        read<EstadisPartidaActual>(ben, "obtener_estadis_partida", {{"idPartida", id}}).getListaEstadisPartidaActual(1);
    const auto totals = read<EstadisPartidaActual>(ana, "obtener_estadis_totales");
    EXPECT_EQ(ofGame.idUsuarioElemento, ana.id);
    // Ana has played this one game only, so its figures and her totals must be the same: one hit,
    // one miss, one star won and lost, one challenge lost.
    for (const EstadisPartidaActual& figures : {ofGame, totals})
        EXPECT_THAT((std::array{figures.getAciertosCat1(), figures.getFallosCat7(), figures.getEstrellasGanadas(),
                                figures.getEstrellasPerdidas(), figures.getRetosPerdidos()}),
                    Each(1));
    EXPECT_EQ(totals.getPartidasPerdidas(), "1");

    const auto ranking = read<DatosRanking>(ana, "obtener_estadis_top_10");
    EXPECT_THAT((std::array{ranking.getPosicionUsuario(), ranking.getTotalUsu()}), Each(2));
    // Joins the name and the games won of the first in the ranking: "Ben" and "1".
    EXPECT_EQ(ranking.getListaNombres(0) + ranking.getListaNumPartidasGanadas(0), "Ben1");
}

TEST_F(BeanTest, TheAnswerToARoundIsTheWholeGame) {
    const Members round{
        {"idPartida", start(ana, ben, "crear_partida_3r", "fr")}, {"ronda", 1}, {"casilla", 4}, {"aciertos", 3}};
    const auto grid = read<DatosListaJugadas>(ana, "mandar_ronda_3r", round);
    // One round played by Ana moves the game on: it is now in round 2 and no longer her turn.
    EXPECT_THAT(
        (std::array{grid.getModoJuego(), grid.getRonda(), grid.getTuturno(), grid.getIdJugador2(), grid.getComodin1()}),
        ElementsAre(2, 2, 0, ben.id, 1));
    EXPECT_EQ(grid.getNombresJugadores() + grid.getTexto("idioma"), "Benfr");
    // The cell played holds Ana's id and her 3 hits as texts; a cell nobody has played has the
    // user "0".
    EXPECT_EQ(grid.getCasilla3RServidor().at(4), (Casilla3R{std::to_string(ana.id), "8", "3", 1}));
    EXPECT_EQ(grid.getCasilla3RServidor().at(8).idUsuario, "0");
    // Ben's row must show the same cells, with Ana as the other player.
    const DatosListaJugadas row = entry(ben, Partidas::Lista::Mias);
    EXPECT_EQ(row.casillas3R, grid.getCasilla3RServidor());
    EXPECT_THAT((std::array{row.getModoJuego(), row.getRonda(), row.getIdJugador2(), row.numJugadores}),
                ElementsAre(2, 2, ana.id, 1));

    const Members duelRound{{"idPartida", start(ana, cleo, "crear_partida_duelo_preg")}, {"ronda", 1}, {"aciertos", 4}};
    const auto duel = read<DatosListaJugadas>(ana, "mandar_ronda_duelo_preg", duelRound);
    // The 4 hits of round 1 go to index 0; the rounds still to come read 0.
    EXPECT_THAT(duel.getPuntos1Servidor(), ElementsAre(4, 0, 0, 0));
    EXPECT_THAT(duel.getCategoriasDueloServidor(), AllOf(SizeIs(4), Each(Ge(1))));
    // Each player's own points come first in what they read, so Ana's points1 are Cleo's points2.
    EXPECT_EQ(entry(cleo, Partidas::Lista::Mias).puntos2, duel.getPuntos1Servidor());
    EXPECT_EQ(entry(cleo, Partidas::Lista::Mias).getInt("tipoPartida"), 1);
}

TEST_F(BeanTest, ALiveDuelGoesToTheOpponentAndComesBackAsTheirReport) {
    const Members request{{"idJugador2", ben.id}, {"nombreContrincante", "Ben"}, {"tipo", 1}, {"idioma", "de"}};
    // Without a shared room the server refuses a live duel against another person.
    seatTogether(ana, ben);
    const auto duel = read<PartidaDueloReal>(ana, "dame_preguntas_duelo", request);
    EXPECT_THAT((std::array{duel.getInt("media"), duel.getInt("tipo"), duel.getInt("idJugador2")}),
                ElementsAre(60, 1, ben.id));
    std::ranges::for_each(duel.getPreguntas(), expectComplete);
    // Each category has five questions, so the last one, index 19, belongs to category index 19 /
    // 5 = 3.
    EXPECT_EQ(duel.getPreguntas(19).categoria, duel.getInt("categorias", 3));

    // The report below is written by the client's bean and not by ben.request(), so Ben's id and
    // token go where the client keeps its own.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, ben.id);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, ben.token);
    // Takes the way of a real duel: Ana's bean writes the text for the rival, and Ben's side
    // builds its own duel from it. If the text is not accepted, value() throws and the test ends.
    PartidaDueloReal report = PartidaDueloReal::desdeRival(duel.textoParaRival(), duel.getInt("idPartida")).value();
    // Ben has 5 hits in round 1 and Ana 2 in round 4, so that a mixed-up player or round would
    // show in the points below.
    report.addRonda(ben.id, 1, 5);
    report.addRonda(ana.id, 4, 2);
    report.setGanador(ben.id);
    report.clearPreguntas();
    report.setAccion("crear_partida_duelo_real");
    EXPECT_EQ(ben.post(report.serialize()).verdict(), "ok");

    const DatosListaJugadas row = entry(ana, Partidas::Lista::Terminadas);
    EXPECT_THAT((std::array{row.getGanador(), row.getEstado(), row.getRonda(), row.getInt("tipoPartida")}),
                ElementsAre(ben.id, 2, 5, 2));
    EXPECT_THAT(row.puntos1, ElementsAre(0, 0, 0, 2));
    EXPECT_THAT(row.puntos2, ElementsAre(5, 0, 0, 0));
}

TEST_F(BeanTest, Tournaments) {
    // Three others are invited; with Ana, who asks, that makes the four players counted below.
    ana.send("nuevo_torneo",
             {{"nombre", "Cup"}, {"idioma", "lt"}, {"nJugadores", "4"}, {"participantes", idsOf({1, 2, 3})}});
    const Torneo running = read<Partidas>(ana, "datos_principal").getTorneos().value().getTorneosMeToca(0).value();
    EXPECT_THAT((Texts{running.getNombre(), running.getNJugadores(), running.getIdioma()}),
                ElementsAre("Cup", "4", "lt"));
    EXPECT_THAT((std::array{running.getEstado(), running.getDias(), running.countParticipantesTorneo()}),
                ElementsAre(1, 2, 4));
    // The first round has two games. If Ana is not first player in game 0, hers must be game 1,
    // where she has to be first player too; the check of jugador1 below confirms it.
    const PartidasTorneo own =
        running.getPartidasTorneo(1, running.getPartidasTorneo(1, 0)->getIdJugador1() == ana.id ? 0 : 1).value();
    EXPECT_EQ(own.getIdPartida(), std::to_string(running.getIdPartida()));
    EXPECT_EQ(own.getJSONPartida().getTexto("jugador1"), "Ana");
    EXPECT_EQ(own.getJSONPartida().getIdTorneo(), running.getIdTorneo());

    // Plays on until Ana has no turn left to take, by which time the tournament has to be over.
    while (ana.takeTurns()) {
    }
    const Torneo over = read<Torneo>(ana, "info_torneo", {{"idTorneo", running.getIdTorneo()}}).getTorneo().value();
    const int champion = over.getPrimero().value().getIdUsuario();
    // With four players round 2 is the final, so its winner and the first of the tournament are
    // the same person.
    EXPECT_EQ(over.getPartidasTorneo(2, 0).value().getGanador(), champion);
    EXPECT_EQ(read<EstadisTorneo>(ana, "estadisticas_torneos", {{"idUsuario", champion}}).getN4_1(), 1);
}

TEST_F(BeanTest, PeopleAndQuestionGroups) {
    befriend(ana, ben);
    befriend(ben, ana);
    EXPECT_THAT(read<Usuario>(ana, "listar_amigos").getListaAmigosEncontrados(), ElementsAre(Amigo{ben.id, "Ben"}));
    const auto chat = read<ComentarioChat>(ben, "guardar_chat_nuevo", {{"idAmigo", ana.id}, {"texto", "Hello"}});
    EXPECT_EQ(chat.getSomosAmigos(), 1);
    EXPECT_EQ(chat.getListaComentarios(0).getIdUsuario(), ben.id);

    ben.send("partida_usuario", {{"idJugador2", ana.id}, {"idioma", "en"}});
    const DatosListaJugadas invitation = entry(ana, Partidas::Lista::Pendientes);
    // Ben's chat line from above is what the invitation announces; a running game has -1 as its
    // tipoPendiente, as the board game test shows.
    EXPECT_THAT((std::array{invitation.getInt("tipoPendiente"), invitation.getHayChat(), invitation.getCasilla_otro()}),
                ElementsAre(2, 1, 1));
    EXPECT_EQ(invitation.getTexto("nombre"), "Ben");

    const auto group = read<GrupoPreguntas>(ana, "dame_grupo_preguntas", {{"idioma", "fut_es"}, {"categoria", 6}});
    EXPECT_EQ(group.countPreguntas(), 10);
    std::ranges::for_each(group.getPreguntas(), expectComplete);
}

} // namespace
} // namespace server
