#include "net/Torneo.h"
#include "server/ServerTest.h"

namespace server {
namespace {

using kwizendor::PartidasTorneo;
using kwizendor::Torneo;
using testing::UnorderedElementsAre;

class TournamentTest : public ServerTest {
protected:
    Json create(const char* size, const Texts& invited) {
        return ana.attempt("nuevo_torneo",
                           {{"nombre", "Cup"}, {"idioma", "en"}, {"nJugadores", size}, {"participantes", invited}});
    }

    void createForFour() { id = create("4", idsOf({ben.id, cleo.id, dora.id}))["idTorneo"].number(); }

    Json seenBy(Player& player) const { return player.send("info_torneo", {{"idTorneo", id}})["torneo"]; }

    Player& player(const Json& user) {
        return **std::ranges::find(everyone, user.number(), [](const Player* candidate) { return candidate->id; });
    }

    /// The player who is to move in the match wins it on the board.
    Player& playOut(const Json& match) {
        const int board = match["idPartida"].number();
        Player& winner = player(match["datosPartida"]["tieneTurno"]);
        for (int category = 1; category <= 7; ++category)
            winStar(winner, board, category);
        winner.send("mandar_ronda_final", {{"idPartida", board}, {"respuestas", marks(7)}});
        return winner;
    }

    Player& loserOf(const Json& match, const Player& winner) {
        return player(match[match["idJugador1"].number() == winner.id ? "idJugador2" : "idJugador1"]);
    }

    Player dora{direct, "Dora"};
    std::vector<Player*> everyone{&ana, &ben, &cleo, &dora};
    int id = 0;
};

TEST_F(TournamentTest, InviteesAreSeatedAtOnceAndTooManyAreRefused) {
    EXPECT_EQ(create("4", idsOf({1, 2, 3, 4})).verdict(), "srv_demasiados_invitados");
    id = create("8", idsOf({ben.id}))["idTorneo"].number();
    EXPECT_EQ(cleo.attempt("info_torneo", {{"idTorneo", id}}).verdict(), "srv_torneo_no_existe");

    const Members search{{"idioma", "en"}, {"nJugadores", "8"}};
    EXPECT_EQ(cleo.send("buscar_torneo_aleatorio", search)["idTorneo"].number(), id);
    EXPECT_NE(cleo.send("buscar_torneo_aleatorio", search)["idTorneo"].number(), id);
    EXPECT_EQ(ben.lists()["torneos"]["torneosEsperando"][0]["participantes"].size(), 3);

    now += 60s;
    EXPECT_EQ(seenBy(ben)["partidas"][0].size(), 4);
}

TEST_F(TournamentTest, OthersSeatAPlayerInAFewTournamentsEachAndStrangersInAFewInAll) {
    const auto invite = [&](Player& host, int invitee) {
        return host
            .attempt("nuevo_torneo",
                     {{"nombre", "Cup"}, {"idioma", "en"}, {"nJugadores", "16"}, {"participantes", idsOf({invitee})}})
            .verdict();
    };
    for (int tournament = 0; tournament < 5; ++tournament)
        EXPECT_EQ(invite(cleo, ana.id), "ok");
    EXPECT_EQ(invite(cleo, ana.id), "srv_invitacion_bloqueada");
    EXPECT_EQ(invite(dora, ana.id), "srv_invitacion_bloqueada") << "Ana is in five already";
    EXPECT_EQ(invite(cleo, ben.id), "ok");

    befriend(ana, dora);
    for (int tournament = 0; tournament < 6; ++tournament)
        EXPECT_EQ(invite(dora, ana.id), "ok");
    EXPECT_EQ(invite(dora, ana.id), "srv_invitacion_bloqueada") << "six with Dora";
    EXPECT_EQ(ana.lists()["torneos"]["torneosEsperando"].size(), 11);

    for (int tournament = 0; tournament < 7; ++tournament)
        EXPECT_EQ(invite(ben, HOUSE_PLAYER), "ok") << "the house plays in as many as it is asked to";

    // Only what strangers seated Ben in counts against them: not what he joined, nor what a friend seated him in.
    for (int tournament = 0; tournament < 5; ++tournament)
        ben.send("buscar_torneo_aleatorio", {{"idioma", "de"}, {"nJugadores", "16"}});
    befriend(ben, ana);
    for (int tournament = 0; tournament < 4; ++tournament)
        EXPECT_EQ(invite(ana, ben.id), "ok");
    for (int tournament = 0; tournament < 4; ++tournament)
        EXPECT_EQ(invite(dora, ben.id), "ok") << "and one from Cleo";
    EXPECT_EQ(invite(dora, ben.id), "srv_invitacion_bloqueada");
    befriend(ben, dora);
    EXPECT_EQ(invite(cleo, ben.id), "ok") << "what Dora seated him in counts no more";
}

TEST_F(TournamentTest, PlayersAreFirstInTheirOwnMatchWhichStaysOutOfTheirGameLists) {
    createForFour();
    for (Player* viewer : everyone) {
        const Json tournament = seenBy(*viewer);
        for (const Json& match : tournament["partidas"][0].items()) {
            EXPECT_EQ(match["ganador"].number(), 0);
            EXPECT_EQ(match["idJugador1"].number() == viewer->id,
                      match["idPartida"].number() == tournament["idPartida"].number());
        }
        const Json lists = viewer->lists();
        EXPECT_EQ(lists["listaJugadasMias"].size() + lists["listaJugadasOtro"].size(), 0);
        EXPECT_EQ(lists["torneos"]["torneosMeToca"].size(),
                  board(*viewer, tournament["idPartida"].number())["tuturno"].number());
    }
}

TEST_F(TournamentTest, WinnersMeetInTheFinalAndLosersPlayForThird) {
    createForFour();
    const Json semis = seenBy(ana)["partidas"][0];
    Player& finalist = playOut(semis[0]);
    EXPECT_EQ(seenBy(ana)["partidas"].size(), 1);
    EXPECT_EQ(seenBy(loserOf(semis[0], finalist))["eliminado"].number(), 0);
    Player& otherFinalist = playOut(semis[1]);

    const Json finals = seenBy(finalist)["partidas"][1];
    EXPECT_EQ(finals[0]["idJugador2"].number(), otherFinalist.id);
    Player& champion = playOut(finals[0]);
    EXPECT_EQ(seenBy(ana)["estado"].number(), 1);
    Player& third = playOut(finals[1]);

    const Json over = ana.lists()["torneos"]["torneosTerminados"][0];
    EXPECT_EQ(over["estado"].number(), 2);
    EXPECT_EQ(over["primero"]["idUsuario"].number(), champion.id);
    EXPECT_EQ(over["segundo"]["idUsuario"].number(), loserOf(finals[0], champion).id);
    EXPECT_EQ(over["tercero"]["idUsuario"].number(), third.id);
    const Json placings = ana.send("estadisticas_torneos", {{"idUsuario", third.id}});
    EXPECT_THAT((std::array{placings["n4_1"].number(), placings["n4_3"].number(), placings["n8_3"].number()}),
                ElementsAre(0, 1, 0));
}

TEST_F(TournamentTest, EachMatchIsAnnouncedToBothItsPlayersThoughTheMoveOfOneBeganIt) {
    const auto notices = [](Player& player) {
        Texts seen;
        for (const Json& notice : player.send("mirar_notificacion")["notificaciones"].items())
            seen.push_back(notice["tipo"].text() + " " + notice["PANTALLA_NOTIFICACION"].text() + " " +
                           notice["ID_TORNEO"].text() + " " + notice["ID_PARTIDA"].text());
        return seen;
    };
    const auto expectAnnounced = [&](const Json& matches) {
        for (const Json& match : matches.items())
            for (const char* side : {"idJugador1", "idJugador2"}) {
                Player& seated = player(match[side]);
                const std::string announced = "torneo TORNEO " + std::to_string(id) + " " + match["idPartida"].text();
                EXPECT_THAT(notices(seated), ElementsAre(announced)) << seated.id;
            }
    };
    createForFour();
    expectAnnounced(seenBy(ana)["partidas"][0]);

    const Json semis = seenBy(ana)["partidas"][0];
    playOut(semis[0]);
    for (Player* anyone : everyone)
        EXPECT_THAT(notices(*anyone), IsEmpty()) << anyone->id;
    // The second finalist is still on the board of the match just won.
    playOut(semis[1]);
    expectAnnounced(seenBy(ana)["partidas"][1]);
}

TEST_F(TournamentTest, AMatchBeginsAsSoonAsBothMatchesFeedingItAreDecided) {
    Player eve(direct, "Eve"), fay(direct, "Fay"), gus(direct, "Gus"), hal(direct, "Hal");
    everyone.insert(everyone.end(), {&eve, &fay, &gus, &hal});
    id = create("8", idsOf({ben.id, cleo.id, dora.id, eve.id, fay.id, gus.id, hal.id}))["idTorneo"].number();
    const auto bracket = [&] {
        Torneo answer;
        answer.deserialize(ana.send("info_torneo", {{"idTorneo", id}}).dump());
        return answer.getTorneo().value();
    };
    const auto players = [](const PartidasTorneo& match) {
        return std::array{match.getIdJugador1(), match.getIdJugador2()};
    };
    const Json quarters = seenBy(ana)["partidas"][0];
    const int third = playOut(quarters[3]).id;
    const int second = playOut(quarters[2]).id;

    // The second semi-final is under way; the first waits in its place for the first two quarter-finals.
    const Torneo early = bracket();
    ASSERT_EQ(early.countPartidasTorneo(2), 2);
    EXPECT_EQ(early.getPartidasTorneo(2, 0)->getIdPartida(), "0");
    EXPECT_THAT(players(*early.getPartidasTorneo(2, 0)), ElementsAre(0, 0));
    EXPECT_THAT(players(*early.getPartidasTorneo(2, 1)), UnorderedElementsAre(second, third));
    EXPECT_EQ(early.countPartidasTorneo(3), 0);

    playOut(seenBy(ana)["partidas"][1][1]);
    const int first = playOut(quarters[0]).id;
    const int fourth = playOut(quarters[1]).id;
    const Torneo later = bracket();
    EXPECT_NE(later.getPartidasTorneo(2, 0)->getIdPartida(), "0");
    EXPECT_THAT(players(*later.getPartidasTorneo(2, 0)), UnorderedElementsAre(first, fourth));
    EXPECT_EQ(later.countPartidasTorneo(3), 0); // The final and the match for third place wait for both.
}

TEST_F(TournamentTest, SurrenderingASemiFinalCancelsTheMatchForThird) {
    createForFour();
    const Json semis = seenBy(ana)["partidas"][0];
    Player& quitter = player(semis[0]["idJugador1"]);
    quitter.send("terminar_partida_torneo", {{"idPartida", semis[0]["idPartida"].text()}, {"idTorneo", id}});
    EXPECT_EQ(seenBy(quitter)["eliminado"].number(), 1);
    const Player& third = loserOf(semis[1], playOut(semis[1]));

    const Json tournament = seenBy(ana);
    EXPECT_EQ(tournament["partidas"][0][0]["rendido"].number(), 1);
    EXPECT_EQ(tournament["partidas"][1].size(), 1);
    EXPECT_EQ(tournament["tercero"]["idUsuario"].number(), third.id);
}

TEST_F(TournamentTest, OnePersonFinishesEverySizeAndNeighbouringMatchesFeedTheNextRound) {
    for (const auto& [size, rounds] : {std::pair{"4", 2}, {"8", 3}, {"16", 4}}) {
        id = create(size, idsOf({HOUSE_PLAYER}))["idTorneo"].number();
        now += 60s;
        while (ana.takeTurns()) {
        }
        EXPECT_EQ(seenBy(ana)["estado"].number(), 2);
        const Json bracket = seenBy(ana)["partidas"];
        ASSERT_EQ(bracket.size(), rounds);
        for (int round = 1; round < rounds; ++round) {
            const Json earlier = bracket[round - 1];
            for (int k = 0; k < earlier.size() / 2; ++k)
                EXPECT_THAT(
                    (std::array{bracket[round][k]["idJugador1"].number(), bracket[round][k]["idJugador2"].number()}),
                    UnorderedElementsAre(earlier[2 * k]["ganador"].number(), earlier[2 * k + 1]["ganador"].number()));
        }
    }
}

} // namespace
} // namespace server
