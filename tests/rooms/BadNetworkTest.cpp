// Links that break or fall silent, and clients that misbehave.

#include "rooms/CuttingProxy.h"
#include "rooms/Socket.h"
#include "rooms/TwoPlayers.h"
#include "rooms/wire/Codec.h"

namespace rooms {
namespace {

using namespace std::literals;
using support::RoomPlayer;
using support::roomSettings;
using testing::ElementsAre;
using testing::IsEmpty;

// A valid greeting, which the cases below send alone, twice or followed by something wrong.
const std::string HELLO = wire::encodeRequest(wire::Hello{.appId = server::Relay::gameAppId(), .appVersion = "1.0"});

/// A client that writes what it is given and sends no heartbeats.
class RawClient {
public:
    // Writes straight to the socket, so it can send bytes that the real client would not produce.
    RawClient(std::uint16_t port, std::string_view bytes) {
        EXPECT_TRUE(socket_.connect("127.0.0.1", port, 1min));
        EXPECT_EQ(socket_.write(bytes), bytes.size());
    }

    /// Reads until the relay closes the link, and returns the last thing that it said.
    wire::Reply lastReply() {
        wire::Decoder decoder;
        wire::Reply last;
        // The loop ends when read gives no value, which means a closed link. One read may hold
        // several replies or part of one, so the decoder keeps the bytes between rounds and is
        // emptied each time.
        while (const auto bytes = socket_.read()) {
            decoder.feed(*bytes);
            while (const auto reply = decoder.nextReply())
                last = *reply;
            socket_.awaitReadable(1s);
        }
        return last;
    }

private:
    Socket socket_;
};

/// Each round's start and five answers.
std::vector<Event> duelEvents(bool right) {
    // Four rounds of one start and five answers make 24 events. Each answer's round and number
    // differ, so a lost, repeated or swapped one shows in a comparison.
    std::vector<Event> events;
    for (int round = 0; round < 4; ++round) {
        events.push_back({.code = 3, .cached = true});
        for (int answer = 0; answer < 5; ++answer)
            events.push_back({.code = 8, .payload = {{10, round}, {11, answer}, {12, right}}, .cached = true});
    }
    return events;
}

/// Raises its events whatever the state of the link, and rejoins whenever that is lost.
struct Duellist {
    // Independent coin flips decide whether to rejoin, raise and wait for replies, so events are
    // also raised while offline and replies are sometimes left for a later step.
    void step(std::mt19937& random) {
        Client& client = player.client;
        if (client.offline() && random() % 2 == 0)
            client.rejoin();
        if (raised < script.size() && random() % 2 == 0)
            client.raise(script[raised++]);
        if (random() % 2 == 0)
            client.awaitReplies();
        client.service();
    }

    RoomPlayer& player;
    std::vector<Event> script;
    std::size_t raised = 0;
};

// Polls in real time, since these lines depend on time limits running out, and compares just the
// first new line with the expected one.
void awaitNews(RoomPlayer& player, const std::string& expected) {
    std::vector<std::string> told;
    for (; told.empty(); told = player.told()) {
        std::this_thread::sleep_for(5ms);
        player.client.service();
    }
    EXPECT_EQ(told.front(), expected);
}

TEST(BadNetwork, ADuelLosesRepeatsAndReordersNothingWhereverTheLinkIsCut) {
    constexpr int DUELS = 20;
    constexpr int STEPS = 300;
    int cuts = 0;
    for (int seed = 0; seed < DUELS; ++seed) {
        const server::Relay relay;
        // The seed drives the proxy as well as the players' choices, and a failure prints it.
        CuttingProxy proxy(relay.port(), seed);
        TwoPlayers players(roomSettings(proxy.port()));
        players.meet();
        // The two scripts differ in their right flag, so a player who got their own events back
        // would fail the comparison.
        Duellist ana{players.ana, duelEvents(true)};
        Duellist bea{players.bea, duelEvents(false)};
        for (RoomPlayer* player : {&players.ana, &players.bea}) {
            // The event is already stored when this runs, so the last one is the one that the line
            // announces. Forgetting it here puts that request under the same cuts as the events.
            player->react = [player](const std::string& line) {
                if (line.starts_with("event"))
                    player->client.forget(player->events.back().code);
            };
        }

        proxy.setCutting(true);
        std::mt19937 random(seed);
        // Each player gets about 150 of the 300 steps and raises an event on about half of them,
        // some 75 chances for 24 events, so the scripts run out well before the loop does.
        for (int step = 0; step < STEPS; ++step)
            (random() % 2 == 0 ? ana : bea).step(random);
        // With the cutting over, both sides first notice what they lost, then rejoin so that held
        // events can still get through.
        proxy.setCutting(false);
        players.settle();
        players.ana.client.rejoin();
        players.bea.client.rejoin();
        players.settle();

        EXPECT_EQ(players.ana.events, bea.script) << "seed " << seed;
        EXPECT_EQ(players.bea.events, ana.script) << "seed " << seed;
        cuts += proxy.cuts();
    }
    RecordProperty("cuts", cuts);
    // More than 100 cuts over the 20 duels, or the test would prove little about broken links.
    EXPECT_GT(cuts, 5 * DUELS);
}

TEST(BadNetwork, AMisbehavingClientIsToldWhyAndTroublesNoOther) {
    const server::Relay relay;
    TwoPlayers players(roomSettings(relay.port()));
    players.meet();

    // The s suffix keeps the zero bytes in the frame header, which a plain literal would end at.
    // The application case adds a correct greeting after the wrong one, to show that the refusal
    // stands.
    const std::tuple<const char*, std::string, Result> cases[] = {
        {"garbage", "GET / HTTP/1.1\r\n\r\n", Result::Malformed},
        {"oversized frame", HELLO + "\0\x10\0\0"s, Result::Malformed},
        {"no hello", wire::encodeRequest(wire::Join{"Eva", "sala"}), Result::Malformed},
        {"second hello", HELLO + HELLO, Result::Malformed},
        {"other application", wire::encodeRequest(wire::Hello{.appId = "other"}) + HELLO, Result::WrongApplication},
        {"other protocol", wire::encodeRequest(wire::Hello{0, server::Relay::gameAppId()}), Result::WrongApplication},
    };
    // std::get throws if the relay's last words were anything but a refusal.
    for (const auto& [name, bytes, reason] : cases)
        EXPECT_EQ(std::get<wire::Refused>(RawClient(relay.port(), bytes).lastReply()).reason, reason) << name;

    // The two players were connected throughout, and their room still works after the refusals.
    players.ana.client.raise({.code = 7});
    players.settle();
    EXPECT_THAT(players.ana.told(), IsEmpty());
    EXPECT_THAT(players.bea.told(), ElementsAre("event 7"));
}

TEST(BadNetwork, AClientOfAnotherApplicationEndsDisconnected) {
    const server::Relay relay({.appId = "other"});
    RoomPlayer ana("Ana", roomSettings(relay.port()));
    ana.client.connect();
    support::settle({&ana.client});
    EXPECT_THAT(ana.told(), ElementsAre("greeted: the relay serves another application", "failed: the link was lost"));
    EXPECT_TRUE(ana.client.offline());
}

TEST(BadNetwork, AClientThatNeverReadsIsDroppedAndItsPartnerIsNot) {
    // An hour's silence limit rules out a drop for silence, so the only reason left is that the
    // client does not read.
    const server::Relay relay({.silenceLimit = 1h});
    TwoPlayers players(roomSettings(relay.port()));
    players.meet();
    // Up to 1000 events of 100,000 characters, about 100 MB, have to overfill what the relay will
    // hold for Bea. The loop stops as soon as her seat, the second one, is inactive.
    for (int sent = 0; sent < 1000 && players.ana.client.room().players.at(1).active; ++sent) {
        players.ana.client.raise({.code = 4, .payload = {{4, std::string(100'000, 'x')}}});
        // Bea's client is deliberately left out here, so nothing reads from her link.
        support::settle({&players.ana.client});
    }
    EXPECT_THAT(players.ana.told(), ElementsAre("away 2"));
}

TEST(BadNetwork, ASilentPlayerIsReportedInactiveButOneThatIsMerelyNotServicedIsNot) {
    const server::Relay relay({.silenceLimit = 3s});
    Settings settings = roomSettings(relay.port());
    settings.heartbeat = 100ms;
    settings.silenceLimit = 3s;
    TwoPlayers players(settings);
    players.connect();
    players.ana.client.create("sala", players.options);
    players.skip();

    // Greets and joins properly, then sends nothing more, so the relay's 3 seconds run out for it.
    const RawClient silent(relay.port(), HELLO + wire::encodeRequest(wire::Join{"Eva", "sala"}));
    awaitNews(players.ana, "joined 2 Eva");
    awaitNews(players.ana, "away 2");

    // Nobody has touched this client for longer than the silent one was given.
    players.settle();
    // Bea's heartbeats must have gone out without anyone calling service, or she would have been
    // dropped as well.
    EXPECT_THAT(players.bea.told(), IsEmpty());
    EXPECT_TRUE(players.bea.client.inLobby());
}

TEST(BadNetwork, AClientGivesUpOnARelayThatIsSilentOrTalksNonsense) {
    asio::io_context context;
    // Port 0 lets the system choose a free port, which the settings then ask for.
    asio::ip::tcp::acceptor impostor(context, {asio::ip::address_v4::loopback(), 0});
    Settings settings = roomSettings(impostor.local_endpoint().port());
    RoomPlayer ana("Ana", settings);
    ana.client.connect();
    asio::ip::tcp::socket socket = impostor.accept();
    // Text of another protocol, which the client has to reject as malformed.
    asio::write(socket, asio::buffer("HTTP/1.1 400 Bad Request\r\n"));
    awaitNews(ana, "failed: malformed message");

    settings.silenceLimit = 1s;
    RoomPlayer bea("Bea", settings);
    // This link waits in the listening socket's queue and is never accepted, so the client
    // connects but hears nothing until its one second is over.
    bea.client.connect();
    awaitNews(bea, "failed: the relay fell silent");
}

TEST(BadNetwork, ARelayWhosePortIsTakenSaysSo) {
    const server::Relay first;
    // The port is held by the first relay, so the second one's constructor has to throw.
    EXPECT_THAT([&] { server::Relay({.port = first.port()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot listen on 127.0.0.1:")));
}

} // namespace
} // namespace rooms
