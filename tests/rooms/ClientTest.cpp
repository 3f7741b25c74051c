// The client against a real relay on loopback.

#include "rooms/TwoPlayers.h"

namespace rooms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Kept as a separate base because bases are built in the order they are listed: the relay has to
// be running before TwoPlayers asks for its port.
struct WithRelay : testing::Test {
    std::optional<server::Relay> relay{std::in_place};
};

struct RoomClient : WithRelay, TwoPlayers {
    RoomClient() : TwoPlayers(support::roomSettings(relay->port())) {}
};

TEST_F(RoomClient, ConnectsIntoTheLobbyAndReportsOnlyFromService) {
    EXPECT_EQ(ana.client.state(), State::Created);
    ana.client.connect();
    // The second call comes while the first is under way; it is ignored, and that is reported.
    ana.client.connect();
    // Waiting takes in the replies but reports nothing. The lines appear when service runs.
    EXPECT_TRUE(ana.client.awaitReplies());
    EXPECT_THAT(ana.told(), IsEmpty());

    ana.client.service();
    EXPECT_THAT(ana.told(), ElementsAre("ignored: not possible in this state", "greeted: ok"));
    EXPECT_TRUE(ana.client.inLobby());
    EXPECT_FALSE(ana.client.awaitReplies());

    ana.client.disconnect();
    // Two calls produce a single "closed" line, and not before the client has been serviced.
    ana.client.disconnect();
    EXPECT_THAT(ana.told(), IsEmpty());
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("closed"));
    EXPECT_EQ(ana.client.state(), State::Disconnected);
}

TEST_F(RoomClient, FindsTheRelayByHostName) {
    Settings settings = support::roomSettings(relay->port());
    settings.host = "localhost";
    support::RoomPlayer player("Eva", settings);
    player.client.connect();
    support::settle({&player.client});
    EXPECT_TRUE(player.client.inLobby());
}

TEST_F(RoomClient, ALostLinkAndAFailedConnectAreEachReportedOnce) {
    meet();
    relay.reset();
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("failed: the link was lost"));
    // Losing the link also empties the list of players, so no stale opponent remains.
    EXPECT_THAT(ana.client.room().players, IsEmpty());

    // Port 1 is reserved, so no other test's relay can be there.
    support::RoomPlayer eva("Eva", support::roomSettings(1));
    eva.client.connect();
    support::settle({&eva.client});
    EXPECT_THAT(eva.told(), ElementsAre("failed: the relay cannot be reached"));
    EXPECT_EQ(eva.client.state(), State::Disconnected);
}

TEST_F(RoomClient, EnteringGivesTheAnswerThenTheJoinThenTheCachedEvents) {
    connect();
    ana.client.create("sala", options);
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("entry: ok", "joined 1 Ana"));
    // Not cached and raised before Bea is there, so she must not get it; the cached event 3
    // reaches her after her own join.
    ana.client.raise({.code = 1});
    ana.client.raise({.code = 3, .cached = true});
    settle();

    // Runs on each line Bea is told, the first included: the room already lists both players at
    // "entry: ok", before her own join is reported.
    bea.react = [&](const std::string&) { EXPECT_EQ(bea.client.room().players.size(), 2u); };
    bea.client.joinRandom({});
    settle();
    EXPECT_THAT(bea.told(), ElementsAre("entry: ok", "joined 2 Bea", "event 3"));
    EXPECT_THAT(ana.told(), ElementsAre("joined 2 Bea"));

    bea.client.setProperties({{"names", "Ana;Bea"}});
    bea.client.setAccess(false, false);
    settle();
    for (const Room& room : {ana.client.room(), bea.client.room()}) {
        // Setting properties merges: the new names are added and the idioma from the creation
        // stays, for both players.
        EXPECT_EQ(room.properties, (Properties{{"idioma", "es"}, {"names", "Ana;Bea"}}));
        EXPECT_FALSE(room.visible || room.open);
    }
}

TEST_F(RoomClient, EventsKeepTheirTypesAndArriveBeforeTheSendersLeave) {
    meet();
    // The number 1, true and the text "1" sit side by side because they would be confused if a
    // type were lost on the way.
    const Event event{.code = 2, .payload = {{1, 1}, {2, true}, {3, "1"}, {4, std::string(100'000, 'x')}}};
    ana.client.raise(event);
    // Twice the size of the text above and over the limit, so it is refused on the sender's side.
    // The event after it must still get through.
    ana.client.raise({.code = 9, .payload = {{4, std::string(200'000, 'x')}}});
    ana.client.raise({.code = 8});
    ana.client.leave();
    // The room can still be read until the answer to the leave has been handled; after that it is
    // empty.
    EXPECT_EQ(valueOf<std::string>(ana.client.room().properties, "idioma"), "es");
    settle();

    EXPECT_THAT(bea.told(), ElementsAre("event 2", "event 8", "left 1"));
    EXPECT_EQ(bea.events.at(0), event);
    EXPECT_EQ(bea.client.room().players.size(), 1u);
    EXPECT_THAT(ana.told(), ElementsAre("not sent: too much data", "exit: ok"));
    EXPECT_TRUE(ana.client.inLobby());
    EXPECT_THAT(ana.client.room().properties, IsEmpty());
}

TEST_F(RoomClient, LeavingAlwaysAnswers) {
    ana.client.leave();
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("exit: not in a room"));

    meet();
    // The first leave succeeds and the second finds no room, but each gets its own answer.
    ana.client.leave();
    ana.client.leave();
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("exit: ok", "exit: not in a room"));

    // Discards what Bea was told about Ana's leave, so that the last check sees only the new
    // lines.
    bea.told();
    relay.reset();
    bea.client.leave();
    settle();
    // The pending leave is answered with the reason first, and the lost link is reported after it.
    EXPECT_THAT(bea.told(), ElementsAre("exit: the link was lost", "failed: the link was lost"));
}

TEST_F(RoomClient, AProcedureIsAnsweredInTheLobbyAndInARoomAndNeverWithAnError) {
    ana.client.call("GetGameList");
    // Even the answer for a client that has not connected waits for service instead of arriving
    // inside the call.
    EXPECT_THAT(ana.told(), IsEmpty());
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("answer GetGameList with 0 records: not possible in this state"));

    ana.client.connect();
    settle();
    ana.client.call("GetGameList");
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("greeted: ok", "answer GetGameList with 0 records: ok"));

    meet();
    // A name that the relay does not know still gets an ok with no records, and the other player
    // hears nothing of it.
    ana.client.call("unknown");
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("answer unknown with 0 records: ok"));
    EXPECT_THAT(bea.told(), IsEmpty());
}

TEST_F(RoomClient, LeavingCallsOffASearchSoThatNoRoomIsLeftBehind) {
    connect();
    // Mimics a screen that creates a room when its search finds none, which would leave a room
    // behind if the search were not called off.
    ana.react = [&](const std::string& line) {
        if (line == "entry: no room matches")
            ana.client.create("sala", options);
    };
    ana.client.joinRandom({});
    ana.client.leave();
    settle();
    EXPECT_TRUE(ana.client.inLobby());

    // The same with the creation itself under way: the leave must undo a room that may already
    // exist.
    ana.client.create("otra", options);
    ana.client.leave();
    settle();
    EXPECT_TRUE(ana.client.inLobby());

    // Bea's search is the proof: a room left over from either attempt would be found here.
    bea.client.joinRandom({});
    settle();
    EXPECT_THAT(bea.told(), ElementsAre("entry: no room matches"));
}

TEST_F(RoomClient, ACallbackMayDisconnectAndTheRestComesAfterTheRejoin) {
    meet();
    // Disconnects from inside the delivery of event 1 with event 2 still to come. Event 2 must
    // wait for the rejoin, and event 1 must not be repeated.
    bea.react = [&](const std::string& line) {
        if (line == "event 1")
            bea.client.disconnect();
    };
    ana.client.raise({.code = 1, .cached = true});
    ana.client.raise({.code = 2, .cached = true});
    settle();
    EXPECT_THAT(bea.told(), ElementsAre("event 1", "closed"));
    EXPECT_THAT(ana.told(), ElementsAre("away 2"));
    EXPECT_FALSE(ana.client.room().players.at(1).active);

    // Raised while offline, so it is held and goes out after Bea is back in the room.
    bea.client.raise({.code = 3, .cached = true});
    bea.client.rejoin();
    settle();
    EXPECT_THAT(bea.told(), ElementsAre("entry: ok", "joined 2 Bea", "event 2"));
    EXPECT_THAT(ana.told(), ElementsAre("joined 2 Bea", "event 3"));
    EXPECT_TRUE(ana.client.room().players.at(1).active);
}

TEST_F(RoomClient, RejoinsFromTheLobbyUnlessTheSeatWasGivenUp) {
    meet();
    // Keeping the seat lets Ana return from the lobby as player 1.
    ana.client.leave(/*keepSeat=*/true);
    skip();
    ana.client.rejoin();
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("entry: ok", "joined 1 Ana"));

    // Without the seat a rejoin gets the same answer as for a missing room, although Bea is still
    // inside.
    ana.client.leave();
    skip();
    ana.client.rejoin();
    settle();
    EXPECT_THAT(ana.told(), ElementsAre("entry: the room does not exist"));
}

TEST_F(RoomClient, EventsHeldForOneRoomNeverReachAnother) {
    meet();
    ana.client.disconnect();
    bea.client.leave();
    settle();
    // Raised offline and meant for the first room. Ana then connects afresh instead of rejoining,
    // so it should be given up.
    ana.client.raise({.code = 8, .cached = true});
    ana.client.connect();
    settle();
    ana.client.create("otra", options);
    settle();
    bea.client.join("otra");
    // The drop and rejoin would send out whatever is still held, and Bea is now in the second room
    // to receive it.
    ana.client.disconnect();
    settle();
    ana.client.rejoin();
    settle();
    EXPECT_EQ(ana.client.room().name, "otra");
    EXPECT_THAT(bea.events, IsEmpty());
}

} // namespace
} // namespace rooms
