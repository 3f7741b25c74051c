/*
 * Checks which notices each player gets, how long they last and which give way when there are too
 * many. Games, invitations and live calls made by one player leave notices that the other fetches
 * with `mirar_notificacion`. A plain fetch takes what it returns, so a second one finds nothing,
 * while a fetch that lists received ids leaves the rest in place. Most checks compare notices
 * flattened to one line of text, in the order in which they were handed over.
 */
#include "server/HousePlayers.h"
#include "server/ServerTest.h"
#include "server/store/Database.h"
#include "server/store/Schema.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <deque>

namespace server {
namespace {

class NoticeTest : public ServerTest {
protected:
    /// Each notice as "kind screen game tournament live name", taking them.
    static Texts notices(Player& player) {
        // Fields that a notice leaves empty still keep their blanks: a live call has neither game
        // nor tournament and reads "duelo_real PRINCIPAL   1 Ben".
        Texts seen;
        for (const Json& notice : player.send("mirar_notificacion")["notificaciones"].items())
            seen.push_back(fmt::format("{} {} {} {} {} {}", notice["tipo"].text(),
                                       notice["PANTALLA_NOTIFICACION"].text(), notice["ID_PARTIDA"].text(),
                                       notice["ID_TORNEO"].text(), notice["PARTIDA_REAL"].number(),
                                       notice["nombre"].text()));
        return seen;
    }

    // The line expected for a move or a challenge. The two blanks before the 0 enclose the empty
    // tournament, as in "turno TABLERO 7  0 Ana".
    static std::string turn(std::string_view screen, int game, std::string_view name, const char* kind = "turno") {
        return fmt::format("{} {} {}  0 {}", kind, screen, game, name);
    }
};

TEST_F(NoticeTest, AHousePlayersMoveIsAnnouncedToItsOpponentAlone) {
    const int id = ana.send("partida_aleatoria", {{"idioma", "en"}})["idPartida"].number();
    EXPECT_THAT(notices(ana), IsEmpty());
    now += 60s;
    EXPECT_THAT(notices(ben), IsEmpty()); // The house takes its seat and moves before this is answered.

    const Json payload = ana.send("mirar_notificacion")["notificaciones"][0];
    EXPECT_EQ(payload["tipo"].text(), "turno");
    EXPECT_EQ(payload["PANTALLA_NOTIFICACION"].text(), "TABLERO");
    EXPECT_EQ(payload["ID_PARTIDA"].number(), id);
    EXPECT_EQ(payload["PARTIDA_REAL"].number(), 0);
    // The test does not depend on which house player took the seat: it looks the id up and expects
    // the name that belongs to it.
    const auto house = std::ranges::find(housePlayers(), payload["ID_JUGADOR"].number(), &HousePlayer::id);
    ASSERT_NE(house, housePlayers().end());
    EXPECT_EQ(payload["nombre"].text(), house->name);
    EXPECT_THAT(notices(ana), IsEmpty());
    EXPECT_THAT(notices(cleo), IsEmpty());
}

TEST_F(NoticeTest, EachModeAnnouncesItsInvitationAndTurnsToTheOtherPlayerOnly) {
    // Each mode has its own action for a move, so the move is a function, while inviting,
    // accepting and reading notices are the same for all cases.
    struct Case {
        const char* create;
        const char* screen;
        std::function<void(int game)> anaMoves;
    };
    const std::vector<Case> cases{
        {"partida_usuario", "TABLERO", [&](int game) { ana.send("toma_jugada", move(game)); }},
        {"crear_partida_duelo_preg", "DUELO",
         [&](int game) {
             ana.send("mandar_ronda_duelo_preg", {{"idPartida", game}, {"ronda", 1}, {"aciertos", 3}});
         }},
    };
    for (const Case& mode : cases) {
        const int game = ben.send(mode.create, {{"idJugador2", ana.id}, {"idioma", "en"}})["idPartida"].number();
        EXPECT_THAT(notices(ana), ElementsAre(fmt::format("partida_nueva PRINCIPAL {}  0 Ben", game)));
        // Ana accepts last and so moves first, which lets the case make her move at once.
        ana.send("aceptar_partida", {{"idPartida", game}});
        mode.anaMoves(game);
        EXPECT_THAT(notices(ben), ElementsAre(turn(mode.screen, game, "Ana"))) << mode.create;
        // Ana hears nothing of her own move, and Ben's notice is gone once he has read it.
        EXPECT_THAT(notices(ana), IsEmpty()) << mode.create;
        EXPECT_THAT(notices(ben), IsEmpty()) << mode.create;
    }
}

TEST_F(NoticeTest, AChallengeIsAnnouncedWhenItWaitsForItsAnswer) {
    const int game = start(ana, ben);
    // Ana has to answer her own challenge first. Until her marks are in, Ben has nothing to do and
    // is told nothing.
    ana.send("nuevo_reto", {{"idPartida", game}, {"casilla", 13}, {"idRetado", ben.id}});
    EXPECT_THAT(notices(ben), IsEmpty());
    ana.send("toma_respuestas_reto", {{"idPartida", game}, {"idReto", 1}, {"respuestas", marks(7)}});
    EXPECT_THAT(notices(ben), ElementsAre(turn("TABLERO", game, "Ana", "reto")));
}

TEST_F(NoticeTest, NoticesAreFewTheLatestOfAGameAndGoneWithTime) {
    std::deque<Player> friends;
    std::vector<int> games;
    // Five friends with five invitations each reach the limit for one host and make 25 notices.
    // Twenty are kept, so Friend0's five, the oldest, are dropped and the list begins with
    // `games[5]`, the first from Friend1.
    for (int sender = 0; sender < 5; ++sender) {
        befriend(ana, friends.emplace_back(direct, fmt::format("Friend{}", sender)));
        for (int invitation = 0; invitation < 5; ++invitation)
            games.push_back(friends.back()
                                .send("partida_usuario", {{"idJugador2", ana.id}, {"idioma", "en"}})["idPartida"]
                                .number());
    }
    const Texts kept = notices(ana);
    ASSERT_EQ(kept.size(), 20U);
    EXPECT_EQ(kept.front(), fmt::format("partida_nueva PRINCIPAL {}  0 Friend1", games[5]));

    // A second move before the first notice is read leaves one, about the latest.
    const int game = start(ana, ben);
    // Ana moves twice while Ben reads nothing; without replacement he would find two notices of
    // the same game.
    ana.send("toma_jugada", move(game));
    ben.send("toma_jugada", move(game));
    ana.send("toma_jugada", move(game));
    EXPECT_THAT(notices(ben), ElementsAre(turn("TABLERO", game, "Ana")));

    ben.send("toma_jugada", move(game));
    // A turn lasts 48 hours, so by now the notice has lost its purpose, and the lost game leaves
    // no other in its place.
    now += 48h;
    EXPECT_THAT(notices(ana), IsEmpty());
}

TEST_F(NoticeTest, AGameThatSaysWhatItHasGetsEveryOtherNoticeAgainAndForgetsOnlyItsOwn) {
    // The games that each notice is about, by the notice's id.
    const auto handOver = [](Player& player, const Texts& acknowledged) {
        // Sending `recibidos`, even as an empty list, makes the server keep what it hands over
        // until a later request names its id. An answer that gets lost on the way then costs no
        // notice.
        std::map<std::string, int> games;
        for (const Json& notice :
             player.send("mirar_notificacion", {{"recibidos", acknowledged}})["notificaciones"].items())
            games[std::to_string(notice["ID_AVISO"].number())] = notice["ID_PARTIDA"].number();
        return games;
    };
    const int first = ben.send("partida_usuario", {{"idJugador2", ana.id}, {"idioma", "en"}})["idPartida"].number();
    const int second = ben.send("partida_usuario", {{"idJugador2", ana.id}, {"idioma", "en"}})["idPartida"].number();
    const std::map<std::string, int> both = handOver(ana, {});
    ASSERT_EQ(both.size(), 2U);
    const std::string firstNotice = both.begin()->first;
    const std::string secondNotice = std::next(both.begin())->first;
    EXPECT_EQ(both.begin()->second, first);
    // Comparing the whole maps also shows that a notice keeps its id when it is handed over again.
    EXPECT_EQ(handOver(ana, {}), both) << "a notice the game did not acknowledge was forgotten";

    EXPECT_THAT(handOver(ana, {firstNotice}), ElementsAre(std::pair{secondNotice, second}));
    // Ben names an id that belongs to Ana. He gets an ordinary empty answer, and her notice must
    // survive it.
    EXPECT_THAT(handOver(ben, {secondNotice}), IsEmpty());
    EXPECT_THAT(handOver(ana, {}), ElementsAre(std::pair{secondNotice, second})) << "another player forgot it";
    EXPECT_THAT(handOver(ana, {secondNotice}), IsEmpty());
    EXPECT_THAT(notices(ana), IsEmpty());

    // A list of 65 ids and a negative id are each refused, not quietly ignored.
    EXPECT_NE(ana.attempt("mirar_notificacion", {{"recibidos", Texts(65, "1")}}).verdict(), "ok");
    EXPECT_NE(ana.attempt("mirar_notificacion", {{"recibidos", Texts{"-1"}}}).verdict(), "ok");
}

TEST_F(NoticeTest, ALiveInvitationReachesItsPlayerOnceWithinAMinute) {
    ana.send("aviso_partida_tiempo_real", {{"idJugador2", ben.id}});
    // One second before the end the call still stands; the second half of the test waits the full
    // 60 seconds and finds it gone.
    now += 59s;
    // Cleo's fetch must neither show Ben's notice nor use it up.
    EXPECT_THAT(notices(cleo), IsEmpty());
    const Json payload = ben.send("mirar_notificacion")["notificaciones"][0];
    EXPECT_EQ(payload["PANTALLA_NOTIFICACION"].text(), "PRINCIPAL");
    EXPECT_EQ(payload["PARTIDA_REAL"].number(), 1);
    EXPECT_EQ(payload["ID_JUGADOR"].number(), ana.id);
    EXPECT_EQ(payload["nombre"].text(), "Ana");
    // Without its first letter the search finds both "token" and "newToken", so no key of either
    // spelling may be in the payload.
    EXPECT_EQ(payload.dump().find("oken"), std::string::npos);
    EXPECT_THAT(notices(ben), IsEmpty());

    ana.send("aviso_partida_tiempo_real", {{"idJugador2", ben.id}});
    now += 60s;
    EXPECT_THAT(notices(ben), IsEmpty());
}

// Whatever strangers send, and however many they are, they take only the room that the player's friends and running
// games leave, and each of them no more than a few places.
TEST_F(NoticeTest, AFriendsNoticeSurvivesAnythingAStrangerSends) {
    // Three notices have to last: a friend's invitation, a friend's live call, and a move by Cleo,
    // who is no friend but shares a running game with Ana.
    befriend(ana, ben);
    const int fromFriend =
        ben.send("crear_partida_3r", {{"idJugador2", ana.id}, {"idioma", "en"}})["idPartida"].number();
    ben.send("aviso_partida_tiempo_real", {{"idJugador2", ana.id}});
    const int running = start(cleo, ana);
    cleo.send("toma_jugada", move(running));
    const Texts lasting{fmt::format("partida_nueva PRINCIPAL {}  0 Ben", fromFriend), "duelo_real PRINCIPAL   1 Ben",
                        turn("TABLERO", running, "Cleo")};

    Texts strangers;
    for (int sender = 0; sender < 6; ++sender) {
        Player stranger(direct, strangers.emplace_back(fmt::format("Stranger{}", sender)));
        for (int invitation = 0; invitation < 25; ++invitation) {
            // Refusals are expected here, hence `attempt`. Rounds 0, 3 and 6 are withdrawn, so a
            // stranger's five places are taken by rounds 1, 2, 4, 5 and 7. Four strangers fill the
            // page of twenty that way, and the last two are left with live calls.
            const Json game = stranger.attempt(invitation % 2 == 0 ? "partida_usuario" : "crear_partida_duelo_preg",
                                               {{"idJugador2", ana.id}, {"idioma", "en"}});
            // Withdrawn again, so that the next is a new game and a new notice.
            if (invitation % 3 == 0 && game.verdict() == "ok")
                stranger.send("rechazar_partida", {{"idPartida", game["idPartida"].number()}});
            stranger.send("aviso_partida_tiempo_real", {{"idJugador2", ana.id}});
        }
    }
    // Cleo's live call comes from somebody who is no friend, and it must not push out the notice
    // of her move.
    cleo.send("aviso_partida_tiempo_real", {{"idJugador2", ana.id}});

    const Texts kept = notices(ana);
    EXPECT_EQ(kept.size(), 20U);
    for (const std::string& notice : lasting)
        EXPECT_THAT(kept, testing::Contains(notice));
    // At most five from each, since the twenty places are shared with the lasting notices.
    // Matching by the end of the line works because the name comes last and each has a single
    // digit.
    for (const std::string& stranger : strangers)
        EXPECT_LE(std::ranges::count_if(kept, [&](const std::string& notice) { return notice.ends_with(stranger); }), 5)
            << stranger;
}

TEST_F(NoticeTest, AFileOfTheFirstServerKeepsItsPlayersAndGetsNotices) {
    const support::TempFolder folder;
    const std::string path = folder.file("server.db");
    Transport onDisk;
    std::optional<GameServer> server;
    // The transport reaches the server through the optional, so players made before a reopening
    // talk to the new server afterwards.
    const auto open = [&] {
        server.emplace(options(path));
        onDisk = [&](const std::string& request) { return server->handle(request); };
    };
    open();
    Player dora(onDisk, "Dora");
    Player eva(onDisk, "Eva");
    // The server has to let go of the file before its tables are changed underneath it.
    server.reset();
    Database older(path);
    // Takes the present schema back to an older shape. The version number goes back too, because
    // the upgrade on opening is what the test is about.
    for (const char* undo :
         {"DROP TABLE notices", "CREATE TABLE invitations (user INTEGER)", "DROP INDEX tokens_by_user",
          "ALTER TABLE tokens DROP COLUMN handle", "ALTER TABLE tokens DROP COLUMN carried",
          "ALTER TABLE entrants DROP COLUMN seated_by", "PRAGMA user_version = 1"})
        older.execute(undo);

    open();
    // Dora and Eva go on with the accounts they had before, and the notice needs the table that
    // was dropped above.
    dora.send("aviso_partida_tiempo_real", {{"idJugador2", eva.id}});
    EXPECT_THAT(notices(eva), ElementsAre("duelo_real PRINCIPAL   1 Dora"));
    // Read through the second connection, which shows that the upgrade reached the file itself.
    EXPECT_EQ(older.queryNumber("PRAGMA user_version"), SCHEMA_VERSION);
}

} // namespace
} // namespace server
