// The game server and the room relay together, as kwizendor-server runs them: the relay proves each link's account
// through the server, and the server starts a live duel only for two players whom the relay has seated together.

#include "server/ServerTest.h"
#include "server/relay/Relay.h"
#include "support/RoomPlayer.h"

namespace server {
namespace {

using support::RoomPlayer;
using support::roomSettings;
using support::secretOf;

// Adds a relay and connected devices to the server fixture. A test seats devices in rooms through
// the relay, then asks the server for a duel as the same players; the two sides meet in `seating`,
// which the relay is given here.
class LiveRoomsTest : public ServerTest {
protected:
    /// A device of that player, connected with that secret.
    RoomPlayer& device(const Player& player, const std::string& secret) {
        // A deque, because tests hold these references while further devices are added, and
        // growing a vector would leave them dangling.
        RoomPlayer& device = devices_.emplace_back("Player", roomSettings(relay.port()));
        // The account must be set before connecting, since the greeting already reports whether it
        // was proven.
        device.client.setAccount(player.id, secret);
        device.client.connect();
        support::settle({&device.client});
        return device;
    }

    std::string liveDuel(Player& caller, const Player& rival) {
        const Members duel{{"idJugador2", rival.id}, {"nombreContrincante", "X"}, {"tipo", 2}, {"idioma", "es"}};
        return caller.attempt("dame_preguntas_duelo", duel).verdict();
    }

    // The relay keeps pointers to the server and the seating, so both must outlive it. The devices
    // are declared after it and are therefore destroyed first, while the relay still runs.
    Relay relay{{.identify = std::bind_front(&GameServer::accountName, &game), .seating = &seating}};

private:
    std::deque<RoomPlayer> devices_;
};

TEST_F(LiveRoomsTest, OnlyTheTokensSecretProvesAnAccount) {
    EXPECT_THAT(device(ben, "not-the-secret").told(),
                ElementsAre("greeted: the account was not proven", "failed: the link was lost"));
    // A valid secret, but Ana's: it does not prove Ben's account.
    EXPECT_THAT(device(ben, secretOf(ana.token)).told(),
                ElementsAre("greeted: the account was not proven", "failed: the link was lost"));
    EXPECT_THAT(device(ben, secretOf(ben.token)).told(), ElementsAre("greeted: ok"));
}

TEST_F(LiveRoomsTest, ALiveDuelIsForTwoWhomTheRelaySeatsTogetherAndARoomForBenSeatsOnlyBen) {
    RoomPlayer& anaDevice = device(ana, secretOf(ana.token));
    RoomPlayer& benDevice = device(ben, secretOf(ben.token));
    RoomPlayer& cleoDevice = device(cleo, secretOf(cleo.token));
    const auto settle = [&] { support::settle({&anaDevice.client, &benDevice.client, &cleoDevice.client}); };
    anaDevice.client.create("ben-1", {.properties = {{"nombre", "ben"}}, .listed = {"nombre"}, .addressee = "ben"});
    settle();
    // Ana sits alone in the room, and an invitation to Ben is not yet a seat.
    EXPECT_EQ(liveDuel(ana, ben), "srv_partida_no_existe");

    // Takes the greeting away, so that the check below sees only the two attempts to enter.
    cleoDevice.told();
    cleoDevice.client.joinRandom({{"nombre", "ben"}});
    settle();
    cleoDevice.client.join("ben-1");
    settle();
    EXPECT_THAT(cleoDevice.told(), ElementsAre("entry: no room matches", "entry: the room is closed"));

    // The same search that found nothing for Cleo lets Ben in, because the room is addressed to
    // him.
    benDevice.client.joinRandom({{"nombre", "ben"}});
    settle();
    EXPECT_EQ(anaDevice.client.room().players.at(1).account, ben.id);
    EXPECT_EQ(liveDuel(ana, ben), "ok");
    // Cleo is connected and proven, but not seated with Ben.
    EXPECT_EQ(liveDuel(cleo, ben), "srv_partida_no_existe");
    // Without this the next request could pass for a repeat of the one just answered, and an "ok"
    // would tell nothing about a second duel.
    ana.send("accion_token");
    EXPECT_EQ(liveDuel(ana, ben), "srv_partida_no_existe") << "one room, one duel: no string of wins over Ben";

    benDevice.client.leave();
    settle();
    ana.send("accion_token"); // A new stamp, so that this is a new request.
    EXPECT_EQ(liveDuel(ana, ben), "srv_partida_no_existe");
}

// Leaving and coming back, by either player, as often as one likes, is the same sitting: it writes one result.
TEST_F(LiveRoomsTest, ARoomWritesOneResultHoweverOftenItsPlayersLeaveAndComeBack) {
    RoomPlayer& anaDevice = device(ana, secretOf(ana.token));
    RoomPlayer& benDevice = device(ben, secretOf(ben.token));
    const auto settle = [&] { support::settle({&anaDevice.client, &benDevice.client}); };
    // Tries to start a duel and reports Ana as its winner only if it started. The verdict returned
    // is that of the start.
    const auto playAndReport = [&] {
        const Members duel{{"idJugador2", ben.id}, {"nombreContrincante", "Ben"}, {"tipo", 1}, {"idioma", "es"}};
        const Json started = ana.attempt("dame_preguntas_duelo", duel);
        if (started.verdict() == "ok")
            ana.send("crear_partida_duelo_real", {{"idPartida", started["idPartida"].number()}, {"ganador", ana.id}});
        ana.lists();
        return started.verdict();
    };
    anaDevice.client.create("sala", {});
    settle();
    benDevice.client.join("sala");
    settle();
    EXPECT_EQ(playAndReport(), "ok");
    for (int again = 0; again < 5; ++again) {
        // Ana leaves in the even rounds and Ben in the odd ones, so one of them stays and the room
        // is never empty.
        RoomPlayer& leaving = again % 2 == 0 ? anaDevice : benDevice;
        leaving.client.leave();
        settle();
        leaving.client.join("sala");
        settle();
        ASSERT_TRUE(leaving.client.inRoom());
        EXPECT_EQ(playAndReport(), "srv_partida_no_existe") << again;
    }
    EXPECT_EQ(ben.lists()["listaJugadasTerminadas"].size(), 1);

    // This time both leave before a new room is made, which ends the sitting.
    anaDevice.client.leave();
    benDevice.client.leave();
    settle();
    anaDevice.client.create("revancha", {});
    settle();
    benDevice.client.join("revancha");
    settle();
    EXPECT_EQ(playAndReport(), "ok") << "a new room, a new duel";
    EXPECT_EQ(ben.lists()["listaJugadasTerminadas"].size(), 2);
}

} // namespace
} // namespace server
