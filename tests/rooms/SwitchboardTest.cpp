// The relay's rules, without sockets and on a clock of the test's own.

#include "rooms/wire/Codec.h"
#include "server/relay/Seating.h"
#include "server/relay/Switchboard.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <deque>
#include <functional>

namespace server::relay {
namespace {

using namespace std::literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto SEAT_LIFETIME = 2147483647ms;

struct FakePeer : Peer {
    void send(const wire::Reply& reply) override { replies.push_back(reply); }
    void close() override { closed = true; }

    template <class Message>
    std::vector<Message> all() const {
        std::vector<Message> found;
        for (const wire::Reply& reply : replies) {
            if (const auto* message = std::get_if<Message>(&reply))
                found.push_back(*message);
        }
        return found;
    }

    wire::Entered entered() const { return all<wire::Entered>().at(0); }
    Result entry() const { return all<wire::Entered>().empty() ? all<wire::NotEntered>().at(0).reason : Result::Ok; }

    std::vector<std::uint64_t> serials() const {
        std::vector<std::uint64_t> found;
        for (const wire::Delivery& delivery : all<wire::Delivery>())
            found.push_back(delivery.serial);
        return found;
    }

    std::vector<wire::Reply> replies;
    bool closed = false;
};

struct World {
    /// A new client says hello and makes one request.
    FakePeer& arrive(const wire::Request& request, const std::string& version = "1.0") {
        FakePeer& peer = peers.emplace_back();
        ask(peer, wire::Hello{.appId = "game", .appVersion = version});
        ask(peer, request);
        return peer;
    }
    /// Likewise, from that account, which the proof "ok" proves.
    FakePeer& arriveAs(std::int64_t account, const wire::Request& request) {
        FakePeer& peer = peers.emplace_back();
        ask(peer, wire::Hello{.appId = "game", .appVersion = "1.0", .account = account, .proof = "ok"});
        ask(peer, request);
        return peer;
    }
    FakePeer& create(const std::string& room = "sala") {
        return arrive(wire::Create{"Ana", room, {{{"mode", 3}, {"hidden", 1}}, {"mode"}, SEAT_LIFETIME, 5s}});
    }
    FakePeer& join() { return arrive(wire::Join{"Bea", "sala"}); }
    FakePeer& rejoin(const FakePeer& former, std::uint64_t handled = 0) {
        return arrive(wire::Rejoin{"sala", former.entered().secret, handled});
    }
    void ask(FakePeer& peer, const wire::Request& request) { board.serve(peer, request, now); }
    void drop(FakePeer& peer) { board.drop(peer, now); }
    void pass(std::chrono::milliseconds time) { board.expire(now += time); }

    std::size_t memoryLimit = std::size_t{1} << 30;
    Seating seating;
    Switchboard board{{.appId = "game",
                       .identify =
                           [](std::int64_t account, std::string_view, std::string_view, std::string_view proof) {
                               return proof == "ok" ? std::optional(fmt::format("Player{}", account)) : std::nullopt;
                           },
                       .seating = &seating,
                       .memoryLimit = memoryLimit}};
    std::deque<FakePeer> peers;
    Time now;
};

struct RelayRules : testing::Test, World {};

TEST(RandomJoin, NeedsAWaitingRoomWhoseListedPropertiesEqualTheFilter) {
    struct Case {
        const char* name;
        Result expected;
        rooms::Properties filter;
        std::function<void(World&, FakePeer& creator)> prepare = [](World&, FakePeer&) {};
        std::string version = "1.0";
    };
    const Case cases[] = {
        {"equal", Result::Ok, {{"mode", 3}}},
        {"no filter", Result::Ok, {}},
        {"other value", Result::NoMatch, {{"mode", 4}}},
        {"other type", Result::NoMatch, {{"mode", "3"}}},
        {"one entry missing", Result::NoMatch, {{"mode", 3}, {"language", "es"}}},
        {"not listed", Result::NoMatch, {{"hidden", 1}}},
        {"invisible",
         Result::NoMatch,
         {},
         [](World& w, FakePeer& p) {
             w.ask(p, wire::SetAccess{false, true});
         }},
        {"closed",
         Result::NoMatch,
         {},
         [](World& w, FakePeer& p) {
             w.ask(p, wire::SetAccess{true, false});
         }},
        {"second seat kept", Result::NoMatch, {}, [](World& w, FakePeer&) { w.drop(w.join()); }},
        {"creator inactive", Result::NoMatch, {}, [](World& w, FakePeer& p) { w.drop(p); }},
        {"creator gone", Result::NoMatch, {}, [](World& w, FakePeer& p) { w.ask(p, wire::Leave{}); }},
        {.name = "other version", .expected = Result::NoMatch, .version = "2.0"},
        {"listed value changed",
         Result::Ok,
         {{"mode", 4}},
         [](World& w, FakePeer& p) {
             w.ask(p, wire::SetProperties{{{"mode", 4}}});
         }},
        {"listed value changed away",
         Result::NoMatch,
         {{"mode", 3}},
         [](World& w, FakePeer& p) {
             w.ask(p, wire::SetProperties{{{"mode", 4}}});
         }},
    };
    for (const Case& each : cases) {
        World world;
        each.prepare(world, world.create());
        EXPECT_EQ(world.arrive(wire::JoinRandom{"Bea", each.filter}, each.version).entry(), each.expected) << each.name;
    }
}

TEST_F(RelayRules, TheLongestWaitingRoomIsFilledFirst) {
    for (const char* room : {"m", "a", "z"}) {
        create(room);
        pass(1s);
    }
    for (const char* room : {"m", "a", "z"})
        EXPECT_EQ(arrive(wire::JoinRandom{"Bea"}).entered().room.name, room);
}

TEST_F(RelayRules, AWelcomeListsTheTenOldestRoomsThatWaitForASecondPlayerWhateverHappenedToThem) {
    const auto listed = [&] { return arrive(wire::Ping{}).all<wire::Welcome>().at(0).roomNames; };
    const auto waitIn = [&](const std::string& room,
                            std::chrono::milliseconds seatLifetime = SEAT_LIFETIME) -> FakePeer& {
        return arrive(wire::Create{"Ana", room, {.seatLifetime = seatLifetime, .emptyLifetime = 1h}});
    };
    drop(waitIn("left"));
    arrive(wire::Create{"Ana", "for one", {.emptyLifetime = 1h, .addressee = "player2"}});
    arrive(wire::Create{"Ana", "another version", {.emptyLifetime = 1h}}, "2.0");
    FakePeer& first = waitIn("1", 1s);
    FakePeer& second = waitIn("2");
    FakePeer& third = waitIn("3");
    for (const char* room : {"4", "5", "6", "7", "8", "9", "10", "11", "12"})
        waitIn(room);
    EXPECT_THAT(listed(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    // A room that ceases to wait leaves the index, however it comes back: none lingers there to be looked through.
    EXPECT_EQ(board.waitingRooms(), 14U) << "all but the one left";

    FakePeer& bea = arrive(wire::Join{"Bea", "1"});
    EXPECT_THAT(listed(), ElementsAre("2", "3", "4", "5", "6", "7", "8", "9", "10", "11")) << "full";
    EXPECT_EQ(board.waitingRooms(), 13U) << "full";
    ask(bea, wire::Leave{});
    EXPECT_THAT(listed(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10")) << "left again";
    drop(arrive(wire::Join{"Cid", "1"}));
    EXPECT_THAT(listed(), ElementsAre("2", "3", "4", "5", "6", "7", "8", "9", "10", "11")) << "a seat kept";
    EXPECT_EQ(board.waitingRooms(), 13U) << "a seat kept";
    pass(1s);
    EXPECT_THAT(listed(), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10")) << "the kept seat expired";

    ask(second, wire::SetAccess{false, true});
    ask(third, wire::Leave{});
    drop(first);
    EXPECT_THAT(listed(), ElementsAre("4", "5", "6", "7", "8", "9", "10", "11", "12")) << "hidden, left, dropped";
    EXPECT_EQ(board.waitingRooms(), 11U) << "hidden, left, dropped";
    ask(second, wire::SetAccess{true, true});
    EXPECT_EQ(arrive(wire::JoinRandom{"Bea"}).entered().room.name, "2") << "visible again, and the oldest that waits";
    EXPECT_THAT(listed(), ElementsAre("4", "5", "6", "7", "8", "9", "10", "11", "12"));
    EXPECT_EQ(board.waitingRooms(), 11U) << "full again";
}

TEST_F(RelayRules, ARoomHasAUniqueNameAndTwoSeatsWhoseNumbersAreNeverReused) {
    EXPECT_EQ(join().entry(), Result::RoomGone);
    FakePeer& ana = create();
    EXPECT_EQ(ana.entered().playerNumber, 1);
    EXPECT_EQ(create().entry(), Result::NameTaken);
    FakePeer& bea = join();
    EXPECT_EQ(bea.entered().playerNumber, 2);
    EXPECT_EQ(join().entry(), Result::RoomFull);

    ask(bea, wire::Leave{});
    FakePeer& third = join();
    EXPECT_EQ(third.entered().playerNumber, 3);

    ask(third, wire::Leave{});
    ask(ana, wire::SetAccess{false, false});
    EXPECT_EQ(join().entry(), Result::RoomClosed);
}

TEST_F(RelayRules, AnEmptyRoomLastsFiveSecondsFromTheLastDeparture) {
    FakePeer& ana = create();
    pass(1h);
    drop(ana);
    pass(4999ms);
    FakePeer& back = rejoin(ana);
    ASSERT_EQ(back.entry(), Result::Ok);

    drop(back);
    pass(5s);
    EXPECT_EQ(rejoin(ana).entry(), Result::RoomGone);
    EXPECT_EQ(create().entry(), Result::Ok);
}

TEST_F(RelayRules, ASeatIsKeptForItsWholeLifetime) {
    FakePeer& ana = create();
    FakePeer& bea = join();
    drop(bea);
    pass(SEAT_LIFETIME - 1ms);
    ASSERT_EQ(ana.all<wire::PlayerLeft>().size(), 1u);
    EXPECT_TRUE(ana.all<wire::PlayerLeft>().back().keepsSeat);

    pass(1ms);
    EXPECT_FALSE(ana.all<wire::PlayerLeft>().back().keepsSeat);
    EXPECT_EQ(rejoin(bea).entry(), Result::NotYourSeat);
}

TEST_F(RelayRules, RejoiningTakesTheSecretOfTheSeatAndDisplacesAHalfDeadLink) {
    FakePeer& ana = create();
    FakePeer& bea = join();
    ask(bea, wire::SetAccess{false, false});
    for (const std::string& guess : {""s, std::string(16, '\0'), ana.entered().secret.substr(0, 15)})
        EXPECT_EQ(arrive(wire::Rejoin{"sala", guess}).entry(), Result::NotYourSeat);
    EXPECT_FALSE(ana.closed);

    bea.replies.clear();
    EXPECT_EQ(rejoin(ana).entered().playerNumber, 1);
    EXPECT_TRUE(ana.closed);
    drop(ana);
    ASSERT_EQ(bea.replies.size(), 2u) << "the end of the displaced link must not unseat the player";
    EXPECT_TRUE(std::get<wire::PlayerLeft>(bea.replies[0]).keepsSeat);
    EXPECT_EQ(std::get<wire::PlayerJoined>(bea.replies[1]).player.name, "Ana");
}

// The secret travels in the clear: whoever listens in must not take the seat with it.
TEST_F(RelayRules, OnlyALinkOfTheSeatsOwnAccountTakesItBack) {
    FakePeer& ana = arriveAs(1, wire::Create{"Ana", "sala", {.seatLifetime = SEAT_LIFETIME, .emptyLifetime = 5s}});
    FakePeer& bea = arriveAs(2, wire::Join{"Bea", "sala"});
    drop(bea);
    const wire::Rejoin claim{"sala", bea.entered().secret};
    EXPECT_EQ(arrive(claim).entry(), Result::NotYourSeat) << "nobody in particular";
    EXPECT_EQ(arriveAs(3, claim).entry(), Result::NotYourSeat);
    EXPECT_EQ(arriveAs(1, claim).entry(), Result::NotYourSeat) << "the other player";
    EXPECT_EQ(ana.all<wire::PlayerJoined>().size(), 2U) << "nobody else came back";
    EXPECT_EQ(arriveAs(2, claim).entry(), Result::Ok);

    FakePeer& cleo = create("otra");
    drop(cleo);
    EXPECT_EQ(arriveAs(3, wire::Rejoin{"otra", cleo.entered().secret}).entry(), Result::NotYourSeat);
    EXPECT_EQ(arrive(wire::Rejoin{"otra", cleo.entered().secret}).entry(), Result::Ok);
}

TEST_F(RelayRules, ForgettingDeletesOnlyWhatThePlayerHasHandledOfThatCode) {
    FakePeer& ana = create();
    FakePeer& bea = join();
    ask(bea, wire::Raise{1, {.code = 8, .cached = true}}); // Serial 1.
    ask(ana, wire::Raise{1, {.code = 3, .cached = true}}); // 2
    ask(ana, wire::Raise{2, {.code = 8, .cached = true}}); // 3
    ask(ana, wire::Raise{2, {.code = 8, .cached = true}}); // Sent again, and ignored.
    ask(ana, wire::Raise{3, {.code = 8, .cached = true}}); // 4
    ask(ana, wire::Raise{4, {.code = 7}});                 // 5
    ask(bea, wire::Forget{8, 3});
    EXPECT_THAT(ana.serials(), ElementsAre(1));
    EXPECT_THAT(bea.serials(), ElementsAre(2, 3, 4, 5));

    EXPECT_THAT(rejoin(ana).serials(), ElementsAre(1));
    EXPECT_THAT(rejoin(bea).serials(), ElementsAre(2, 4));
    EXPECT_THAT(rejoin(bea, 3).serials(), ElementsAre(4));
    EXPECT_THAT(rejoin(bea, 5).serials(), IsEmpty());
}

TEST_F(RelayRules, TheCacheAndThePropertiesOfARoomCannotGrowWithoutBound) {
    const std::string bulk(20'000, 'x');
    const rooms::Event event{.code = 4, .payload = {{1, bulk}}, .cached = true};
    FakePeer& ana = create();
    FakePeer& bea = join();
    std::uint64_t number = 0;
    while (++number < 50) {
        ask(ana, wire::Raise{number, event});
        ask(bea, wire::Forget{4, number});
    }
    EXPECT_FALSE(ana.closed);
    while (++number < 1000 && !ana.closed)
        ask(ana, wire::Raise{number, event});
    EXPECT_EQ(ana.all<wire::Refused>().at(0).reason, Result::TooLarge);

    ask(bea, wire::SetProperties{{{"a", bulk}}});
    ask(bea, wire::SetProperties{{{"a", bulk}}});
    EXPECT_FALSE(bea.closed);
    ask(bea, wire::SetProperties{{{"b", bulk}}});
    EXPECT_TRUE(bea.closed);
}

TEST_F(RelayRules, AnOversizedEntryIsRefusedAndTheLinkGoesOn) {
    const auto manyProperties = [](std::size_t count) {
        rooms::Properties properties;
        for (std::size_t key = 0; key < count; ++key)
            properties[std::to_string(key)] = 1;
        return properties;
    };
    const std::vector<std::string> manyNames(Room::MAX_LISTED + 1, "mode");
    const std::string longName(Room::MAX_NAME_SIZE + 1, 'a');
    const std::pair<const char*, wire::Request> cases[] = {
        {"properties", wire::Create{"Ana", "sala", {.properties = manyProperties(Room::MAX_PROPERTIES + 1)}}},
        {"listed names", wire::Create{"Ana", "sala", {.listed = manyNames}}},
        {"room name", wire::Create{"Ana", longName}},
        {"addressee", wire::Create{"Ana", "sala", {.addressee = longName}}},
        {"filter", wire::JoinRandom{"Bea", manyProperties(Switchboard::MAX_FILTER + 1)}},
    };
    for (const auto& [name, request] : cases) {
        FakePeer& peer = arrive(request);
        EXPECT_EQ(peer.entry(), Result::TooLarge) << name;
        ask(peer, wire::Create{"Ana", "sala"});
        EXPECT_EQ(peer.entry(), Result::Ok) << name;
        ask(peer, wire::Leave{});
        pass(1min);
    }
}

TEST_F(RelayRules, WhatTheRoomsKeepIsCountedByEntryAndBoundedPerAddressAndInAll) {
    // Thirty-two one-byte properties are 400 bytes on the wire, and several times that in memory.
    rooms::Properties small;
    for (char key = 'A'; key < 'A' + static_cast<char>(Room::MAX_PROPERTIES); ++key)
        small[std::string(1, key)] = 1;
    const auto createFrom = [&](World& world, const std::string& address, int room) {
        FakePeer& peer = world.peers.emplace_back();
        peer.address = address;
        world.ask(peer, wire::Hello{.appId = "game", .appVersion = "1.0"});
        world.ask(peer, wire::Create{"Ana", std::to_string(room), {.properties = small}});
        world.ask(peer, wire::Leave{});
        return peer.entry();
    };
    World one;
    int created = 0;
    while (created < 1000 && createFrom(one, "10.0.0.1", created) == Result::Ok)
        ++created;
    EXPECT_EQ(created, 64);
    EXPECT_EQ(createFrom(one, "10.0.0.2", created), Result::Ok);
    EXPECT_GT(one.board.keptSize(), 65 * 4 * wire::encodeRequest(wire::SetProperties{small}).size());
    one.pass(1min);
    EXPECT_EQ(one.board.keptSize(), 0U) << "all is given back with the rooms";

    World all{.memoryLimit = 256 * 1024};
    for (created = 0; created < 1000 && createFrom(all, std::to_string(created), created) == Result::Ok;)
        ++created;
    EXPECT_LE(all.board.keptSize(), 256U * 1024);
    EXPECT_GT(created, 10);
}

// Rooms outlive their links, so without this a host with one link at a time could fill them all.
TEST(RoomsInAll, WhenAllAreTakenTheAddressThatCreatedMostGivesUpOneThatNobodyIsIn) {
    struct Rooms : World {
        Rooms() : World{.memoryLimit = 8 * Room::sizeOf("1", {}) + Room::sizeOf("1", {}) / 2} {}
        /// A new link from that address creates a room of that one-letter name, and leaves it unless it stays.
        Result create(const std::string& address, const std::string& room, bool stay = false) {
            FakePeer& peer = peers.emplace_back();
            peer.address = address;
            ask(peer, wire::Hello{.appId = "game", .appVersion = "1.0"});
            ask(peer, wire::Create{"Ana", room});
            if (!stay)
                ask(peer, wire::Leave{});
            return peer.entry();
        }
        bool exists(const std::string& room) { return arrive(wire::Join{"Bea", room}).entry() != Result::RoomGone; }
    };

    Rooms world;
    for (const char* room : {"1", "2", "3", "4", "5", "6"})
        ASSERT_EQ(world.create("10.0.0.1", room), Result::Ok);
    ASSERT_EQ(world.create("10.0.0.1", "7", true), Result::Ok);
    ASSERT_EQ(world.create("10.0.0.2", "8"), Result::Ok);
    EXPECT_EQ(world.create("10.0.0.1", "9"), Result::TooLarge) << "it holds the most";
    EXPECT_EQ(world.create("10.0.0.2", "9"), Result::Ok) << "in place of the oldest of the host that holds the most";
    EXPECT_FALSE(world.exists("1"));
    for (const char* newcomer : {"a", "b", "c", "d"})
        EXPECT_EQ(world.create(std::string("10.1.0.") + newcomer, newcomer), Result::Ok) << newcomer;
    // Both hosts now hold two, fewer than the second would with a third.
    EXPECT_EQ(world.create("10.0.0.2", "x"), Result::TooLarge);
    for (const char* kept : {"6", "7", "8", "9", "a", "d"})
        EXPECT_TRUE(world.exists(kept)) << kept;

    Rooms inUse;
    for (const char* room : {"1", "2", "3", "4", "5", "6", "7", "8"})
        ASSERT_EQ(inUse.create("10.0.0.1", room, true), Result::Ok);
    EXPECT_EQ(inUse.create("10.0.0.2", "9"), Result::TooLarge) << "a room that someone is in stays";

    Rooms tied;
    for (const char* room : {"1", "2", "3", "4"})
        ASSERT_EQ(tied.create("10.0.0.1", room), Result::Ok);
    for (const char* room : {"5", "6", "7", "8"})
        ASSERT_EQ(tied.create("10.0.0.9", room), Result::Ok);
    ASSERT_EQ(tied.create("10.0.0.5", "9"), Result::Ok);
    EXPECT_FALSE(tied.exists("1")) << "of hosts that hold as many, the oldest room goes, whichever host it is of";
    EXPECT_TRUE(tied.exists("5"));
}

TEST_F(RelayRules, ARoomForOnePlayerIsListedToNobodyAndSeatsNobodyElse) {
    FakePeer& ana = arriveAs(1, wire::Create{"Ana", "sala", {.addressee = "player2"}});
    EXPECT_EQ(ana.entered().room.players.at(0).account, 1);

    FakePeer& eva = arriveAs(3, wire::JoinRandom{"Eva"});
    EXPECT_THAT(eva.all<wire::Welcome>().at(0).roomNames, IsEmpty());
    EXPECT_EQ(eva.entry(), Result::NoMatch);
    ask(eva, wire::Join{"Eva", "sala"});
    EXPECT_EQ(eva.all<wire::NotEntered>().at(1).reason, Result::RoomClosed);
    EXPECT_EQ(arrive(wire::JoinRandom{"Bea"}).entry(), Result::NoMatch) << "nobody in particular";

    const FakePeer& bea = arriveAs(2, wire::JoinRandom{"Bea"});
    EXPECT_EQ(bea.entered().room.players.at(1).account, 2) << "the relay, not the player, names the account";
    EXPECT_EQ(arriveAs(2, wire::JoinRandom{"Bea"}).entry(), Result::NoMatch);

    FakePeer& forger = peers.emplace_back();
    ask(forger, wire::Hello{.appId = "game", .appVersion = "1.0", .account = 2, .proof = "forged"});
    EXPECT_EQ(forger.all<wire::Refused>().at(0).reason, Result::WrongAccount);
}

// Neither a return to a kept seat nor a seat given up and taken again makes a new duel: only a new room does.
TEST_F(RelayRules, EachRoomMayStartOneLiveDuel) {
    FakePeer& ana = arriveAs(1, wire::Create{"Ana", "sala", {.seatLifetime = SEAT_LIFETIME, .emptyLifetime = 5s}});
    FakePeer& bea = arriveAs(2, wire::Join{"Bea", "sala"});
    EXPECT_FALSE(seating.startDuel(1, 3));
    EXPECT_TRUE(seating.startDuel(2, 1));
    drop(bea);
    pass(1s);
    FakePeer& back = arriveAs(2, wire::Rejoin{"sala", bea.entered().secret});
    pass(1s);
    EXPECT_FALSE(seating.startDuel(1, 2));

    ask(back, wire::Leave{});
    EXPECT_FALSE(seating.startDuel(1, 2));
    FakePeer& again = arriveAs(2, wire::Join{"Bea", "sala"});
    EXPECT_FALSE(seating.startDuel(1, 2)) << "the same room";
    ask(ana, wire::Leave{});
    arriveAs(1, wire::Join{"Ana", "sala"});
    EXPECT_FALSE(seating.startDuel(1, 2)) << "the same room, its creator back";
    ask(again, wire::Leave{});
    arriveAs(3, wire::Join{"Cleo", "sala"});
    EXPECT_FALSE(seating.startDuel(1, 3)) << "a room's one duel is spent for everybody";

    arriveAs(1, wire::Create{"Ana", "otra", {}});
    arriveAs(2, wire::Join{"Bea", "otra"});
    EXPECT_TRUE(seating.startDuel(1, 2));
    EXPECT_FALSE(seating.startDuel(1, 2));
}

TEST_F(RelayRules, APlayerInARoomCannotEnterASecond) {
    create();
    FakePeer& bea = create("otra");
    ask(bea, wire::Join{"Bea", "sala"});
    EXPECT_EQ(bea.all<wire::NotEntered>().at(0).reason, Result::WrongState);
    EXPECT_EQ(join().entered().playerNumber, 2);
}

} // namespace
} // namespace server::relay
