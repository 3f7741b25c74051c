// Links that try to take the relay down or hold it up, while an honest pair plays a duel through it.

#include "rooms/HostileLink.h"
#include "rooms/TwoPlayers.h"
#include "server/FileLimit.h"
#include "server/relay/Room.h"
#include "server/relay/Switchboard.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <future>
#include <thread>

namespace rooms {
namespace {

using namespace std::literals;
using server::relay::Room;
using server::relay::Switchboard;
using support::roomSettings;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

/// One event each way after every move of the attacker; at the end, nothing may be lost and nobody dropped.
struct HonestDuel : TwoPlayers {
    explicit HonestDuel(std::uint16_t port) : TwoPlayers(roomSettings(port)) {
        meet();
        for (support::RoomPlayer* player : {&ana, &bea}) {
            player->react = [player](const std::string& line) {
                if (line.starts_with("event"))
                    player->client.forget(player->events.back().code);
            };
        }
        for (int round = 0; round < 4; ++round) {
            script.push_back({.code = 3, .cached = true});
            for (int answer = 0; answer < 5; ++answer)
                script.push_back({.code = 8, .payload = {{10, round}, {11, answer}, {12, true}}, .cached = true});
        }
    }

    void step() {
        if (next < script.size()) {
            ana.client.raise(script[next]);
            bea.client.raise(script[next++]);
        }
        settle();
    }

    void finish() {
        while (next < script.size())
            step();
        EXPECT_EQ(ana.events, script);
        EXPECT_EQ(bea.events, script);
        EXPECT_THAT(ana.told(), Each(StartsWith("event ")));
        EXPECT_THAT(bea.told(), Each(StartsWith("event ")));
    }

    std::vector<Event> script;
    std::size_t next = 0;
};

Properties numbered(std::size_t count) {
    Properties properties;
    for (std::size_t key = 0; key < count; ++key)
        properties[std::to_string(key)] = 1;
    return properties;
}

TEST(HostileLink, OneThatHoardsRoomsPropertiesAndCachedEventsIsRefusedAndCostsOthersNothing) {
    const server::Relay relay;
    HonestDuel duel(relay.port());
    HostileLink hoarder(relay.port());
    EXPECT_EQ(hoarder.enter(wire::Create{"Eva", "big", {.properties = numbered(Room::MAX_PROPERTIES + 1)}}),
              Result::TooLarge);
    EXPECT_FALSE(hoarder.closed()) << "a refusal leaves the link as it was";
    EXPECT_EQ(hoarder.enter(wire::Create{"Eva", "big", {.properties = numbered(5000)}}), Result::Malformed)
        << "thousands are not even read";

    int created = 0;
    for (Result result = Result::Ok; result == Result::Ok && created < 100; duel.step()) {
        HostileLink link(relay.port());
        const RoomOptions options{.properties = numbered(Room::MAX_PROPERTIES), .emptyLifetime = 1min};
        result = link.enter(wire::Create{"Eva", fmt::format("r{}", created), options});
        if (result != Result::Ok)
            break;
        ++created;
        for (std::uint64_t number = 1; number <= Room::MAX_CACHED_EVENTS + 1 && !link.closed(); ++number)
            link.send(wire::Raise{number, {.code = 3, .payload = {{1, std::string(1000, 'x')}}, .cached = true}});
        EXPECT_EQ(link.enter(wire::Leave{}), Result::TooLarge) << "the cache is full";
    }
    // The honest pair comes from the same address, and has a room of its own.
    EXPECT_EQ(created, server::Relay::Options().roomsPerAddress - 1);
    duel.finish();
}

TEST(HostileLink, AListOrAFilterOfThousandsIsRefusedAtOnce) {
    const server::Relay relay;
    HonestDuel duel(relay.port());
    HostileLink hostile(relay.port());
    std::vector<std::string> names;
    for (int name = 0; name < 5000; ++name)
        names.push_back(std::to_string(name));
    std::vector<std::string> fewer = names;
    fewer.resize(Room::MAX_LISTED + 1);
    EXPECT_EQ(hostile.enter(wire::Create{"Eva", "lista", {.properties = {{"0", 1}}, .listed = fewer}}),
              Result::TooLarge);
    duel.step();
    EXPECT_EQ(hostile.enter(wire::JoinRandom{"Eva", numbered(Switchboard::MAX_FILTER + 1)}), Result::TooLarge);
    EXPECT_EQ(hostile.enter(wire::JoinRandom{"Eva", numbered(Switchboard::MAX_FILTER)}), Result::NoMatch);
    duel.step();
    EXPECT_EQ(hostile.enter(wire::JoinRandom{"Eva", numbered(5000)}), Result::Malformed);
    EXPECT_EQ(HostileLink(relay.port()).enter(wire::Create{"Eva", "lista", {.listed = names}}), Result::Malformed);
    duel.finish();
}

/// The relay's first message on a link, or the last one before it closes the link.
wire::Reply firstOrLast(asio::ip::tcp::socket& socket, bool last) {
    wire::Decoder decoder;
    wire::Reply found;
    std::array<char, 4096> bytes{};
    asio::error_code error;
    while (!error) {
        decoder.feed({bytes.data(), socket.read_some(asio::buffer(bytes), error)});
        while (const std::optional<wire::Reply> reply = decoder.nextReply()) {
            found = *reply;
            if (!last)
                return found;
        }
    }
    return found;
}

TEST(HostileLink, OneAddressCannotHoldEveryLinkAndALinkThatEntersNoRoomIsClosed) {
    constexpr int FLOOD = 40;
    const server::Relay relay({.lobbyLimit = 1s, .linksPerAddress = 32});
    asio::io_context context;
    std::vector<asio::ip::tcp::socket> flood;
    for (int link = 0; link < FLOOD; ++link) {
        // Loopback answers for every 127.x address, so this is another host as far as the relay can tell.
        asio::ip::tcp::socket& socket = flood.emplace_back(context);
        socket.open(asio::ip::tcp::v4());
        socket.bind({asio::ip::make_address("127.0.0.2"), 0});
        socket.connect({asio::ip::address_v4::loopback(), relay.port()});
        ASSERT_TRUE(std::holds_alternative<wire::Challenge>(firstOrLast(socket, false)));
    }
    // Beyond its share, each newcomer took the place of the address's oldest link.
    for (int link = 0; link < FLOOD - 32; ++link) {
        const wire::Reply last = firstOrLast(flood[link], true);
        ASSERT_TRUE(std::holds_alternative<wire::Refused>(last)) << link;
        EXPECT_EQ(std::get<wire::Refused>(last).reason, Result::TooManyLinks) << link;
    }

    HonestDuel duel(relay.port());
    const wire::Reply last = firstOrLast(flood.back(), true);
    ASSERT_TRUE(std::holds_alternative<wire::Refused>(last));
    EXPECT_EQ(std::get<wire::Refused>(last).reason, Result::Idle);
    duel.finish();
}

/// Lowers the number of files that this process may open, for as long as it lives.
class LoweredFileLimit {
public:
    explicit LoweredFileLimit(rlim_t files) {
        getrlimit(RLIMIT_NOFILE, &usual_);
        const rlimit lowered{files, usual_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~LoweredFileLimit() { setrlimit(RLIMIT_NOFILE, &usual_); }
    LoweredFileLimit(const LoweredFileLimit&) = delete;
    LoweredFileLimit& operator=(const LoweredFileLimit&) = delete;

private:
    rlimit usual_{};
};

bool readable(asio::ip::tcp::socket& socket, std::chrono::milliseconds wait) {
    pollfd polled{.fd = socket.native_handle(), .events = POLLIN, .revents = 0};
    return ::poll(&polled, 1, static_cast<int>(wait.count())) > 0;
}

/// Takes every descriptor that this process may still open, and goes on taking those that come free until none has
/// for a while: another thread may hold one for a moment when the rest run out (the sanitizers' checks open pipes
/// of their own), and give it back.
std::vector<int> takeEveryDescriptor(int like) {
    std::vector<int> taken;
    for (int round = 0, quiet = 0; round < 200 && quiet < 5; ++round) {
        const std::size_t before = taken.size();
        for (int copy = 0; (copy = ::dup(like)) >= 0;)
            taken.push_back(copy);
        quiet = taken.size() == before ? quiet + 1 : 0;
        std::this_thread::sleep_for(10ms);
    }
    return taken;
}

/// The time that this process's threads have run on a processor.
std::chrono::duration<double> processorTime() {
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    return std::chrono::duration<double>(seconds(used.ru_utime) + seconds(used.ru_stime));
}

TEST(HostileLink, TheLinksAreAShareOfTheFilesAndARelayOutOfFilesNeitherSpinsNorStops) {
    constexpr rlim_t FILES = 128;
    const LoweredFileLimit lowered(FILES);
    const server::Relay relay;
    const asio::ip::tcp::endpoint relayAt{asio::ip::address_v4::loopback(), relay.port()};
    asio::io_context context;
    std::deque<asio::ip::tcp::socket> links;
    for (std::size_t link = 0; link <= server::shareFiles(FILES).linksPerOrigin; ++link) {
        asio::ip::tcp::socket& socket = links.emplace_back(context);
        socket.open(asio::ip::tcp::v4());
        socket.bind({asio::ip::make_address("127.0.0.2"), 0});
        socket.connect(relayAt);
        ASSERT_TRUE(std::holds_alternative<wire::Challenge>(firstOrLast(socket, false)));
    }
    ASSERT_TRUE(readable(links.front(), 5s)) << "one beyond the host's share makes way";
    const wire::Reply last = firstOrLast(links.front(), true);
    ASSERT_TRUE(std::holds_alternative<wire::Refused>(last));
    EXPECT_EQ(std::get<wire::Refused>(last).reason, Result::TooManyLinks);

    // A link from another host, answered only once the relay has done all that the one that made way left it.
    asio::ip::tcp::socket other(context);
    other.open(asio::ip::tcp::v4());
    other.bind({asio::ip::make_address("127.0.0.3"), 0});
    other.connect(relayAt);
    ASSERT_TRUE(std::holds_alternative<wire::Challenge>(firstOrLast(other, false)));

    // With every descriptor of the process taken, a newcomer waits in the queue of the listening socket, where the
    // relay cannot take it. What is found is told once the descriptors are back, so that the telling has its own.
    asio::ip::tcp::socket newcomer(context);
    newcomer.open(asio::ip::tcp::v4());
    const std::vector<int> taken = takeEveryDescriptor(newcomer.native_handle());
    const int spare = ::dup(newcomer.native_handle());
    const bool exhausted = spare < 0 && errno == EMFILE;
    newcomer.connect(relayAt);
    const auto before = processorTime();
    std::this_thread::sleep_for(1s);
    const auto spent = processorTime() - before;
    const bool queued = !readable(newcomer, 0ms);
    for (const int copy : taken)
        ::close(copy);
    if (spare >= 0)
        ::close(spare);
    ASSERT_TRUE(exhausted) << "a descriptor was left";
    EXPECT_LT(spent, 0.25s) << "the relay tries again at once, and spins";
    EXPECT_TRUE(queued) << "the relay took a newcomer with no descriptor to spare";
    ASSERT_TRUE(readable(newcomer, 5s)) << "the relay takes newcomers again once it has descriptors";
    EXPECT_TRUE(std::holds_alternative<wire::Challenge>(firstOrLast(newcomer, false)));
}

/// A link from another host that says hello and takes a room of its own. Returns the first reply.
wire::Reply seatFrom(asio::ip::tcp::socket& socket, const std::string& host, std::uint16_t port, int room) {
    socket.open(asio::ip::tcp::v4());
    socket.bind({asio::ip::make_address(host), 0});
    socket.connect({asio::ip::address_v4::loopback(), port});
    const wire::Reply first = firstOrLast(socket, false);
    const std::string requests =
        wire::encodeRequest(wire::Hello{.appId = server::Relay::gameAppId(), .appVersion = "1.0"}) +
        wire::encodeRequest(wire::Create{"Eva", fmt::format("{}-{}", host, room)});
    asio::write(socket, asio::buffer(requests));
    // Read up to the entry, so that the relay knows the link for seated before the next arrives.
    wire::Decoder decoder;
    std::array<char, 4096> bytes{};
    asio::error_code error;
    for (bool entered = false; !entered && !error;) {
        decoder.feed({bytes.data(), socket.read_some(asio::buffer(bytes), error)});
        while (const std::optional<wire::Reply> reply = decoder.nextReply())
            entered = entered || std::holds_alternative<wire::Entered>(*reply);
    }
    return first;
}

/// Whether the relay still holds the link, after reading what it said.
bool held(asio::ip::tcp::socket& socket) {
    socket.non_blocking(true);
    std::array<char, 4096> bytes{};
    asio::error_code error;
    while (!error)
        socket.read_some(asio::buffer(bytes), error);
    return error == asio::error::would_block;
}

TEST(HostileLink, WhenEveryLinkIsTakenTheHostThatHoldsMostMakesRoomForANewcomer) {
    const server::Relay relay({.linksPerAddress = 4, .maxLinks = 10});
    HonestDuel duel(relay.port());
    asio::io_context context;
    std::deque<asio::ip::tcp::socket> flood;
    std::vector<bool> served;
    for (const char* host : {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.9"}) {
        for (int room = 0; room < (host[8] == '9' ? 1 : 4); ++room) {
            served.push_back(std::holds_alternative<wire::Challenge>(
                seatFrom(flood.emplace_back(context), host, relay.port(), room)));
            duel.step();
        }
    }
    // Eight seats for the others: the first two of the third host push out one of each of the first two; then all
    // three hold as many, and keep them.
    EXPECT_THAT(served, ElementsAre(true, true, true, true, true, true, true, true, true, true, false, false, true));
    EXPECT_TRUE(held(flood.back())) << "a newcomer from elsewhere";
    EXPECT_EQ(std::ranges::count_if(flood, held), 8);
    duel.finish();
}

TEST(HostileLink, ANewcomerLetInIsNotPushedOutOnItsWayToARoomByHostsThatHoldMore) {
    const server::Relay relay({.linksPerAddress = 4, .maxLinks = 4});
    asio::io_context context;
    std::deque<asio::ip::tcp::socket> flood;
    for (const char* host : {"127.0.0.2", "127.0.0.2", "127.0.0.3", "127.0.0.3"})
        ASSERT_TRUE(std::holds_alternative<wire::Challenge>(
            seatFrom(flood.emplace_back(context), host, relay.port(), static_cast<int>(flood.size()))));
    const auto comeBack = [&] {
        for (const char* host : {"127.0.0.2", "127.0.0.3"}) {
            const wire::Reply first = seatFrom(flood.emplace_back(context), host, relay.port(), 10);
            ASSERT_TRUE(std::holds_alternative<wire::Refused>(first)) << host;
            EXPECT_EQ(std::get<wire::Refused>(first).reason, Result::TooManyLinks) << host;
        }
    };

    asio::ip::tcp::socket newcomer(context);
    newcomer.open(asio::ip::tcp::v4());
    newcomer.bind({asio::ip::make_address("127.0.0.9"), 0});
    newcomer.connect({asio::ip::address_v4::loopback(), relay.port()});
    ASSERT_TRUE(std::holds_alternative<wire::Challenge>(firstOrLast(newcomer, false)));
    // The hosts that hold more come straight back, before its hello and again before its room.
    comeBack();
    asio::write(newcomer, asio::buffer(wire::encodeRequest(
                              wire::Hello{.appId = server::Relay::gameAppId(), .appVersion = "1.0"})));
    EXPECT_TRUE(std::holds_alternative<wire::Welcome>(firstOrLast(newcomer, false)));
    comeBack();
    asio::write(newcomer, asio::buffer(wire::encodeRequest(wire::Create{"Ana", "newcomer"})));
    EXPECT_TRUE(std::holds_alternative<wire::Entered>(firstOrLast(newcomer, false)));
}

TEST(HostileLink, AHelloWhoseProofTakesLongHoldsUpNobodyElse) {
    std::promise<void> release;
    std::atomic<bool> proving = false;
    const server::Relay relay({.identify = [released = release.get_future().share(),
                                            &proving](std::int64_t account, std::string_view, std::string_view,
                                                      std::string_view) -> std::optional<std::string> {
        proving = account == 666;
        released.wait_for(5s);
        proving = false;
        return std::nullopt;
    }});
    // Released before the relay ends, however the test ends.
    const std::unique_ptr<std::promise<void>, void (*)(std::promise<void>*)> releasing(
        &release, [](std::promise<void>* promise) { promise->set_value(); });

    asio::io_context context;
    asio::ip::tcp::socket slow(context);
    slow.connect({asio::ip::address_v4::loopback(), relay.port()});
    ASSERT_TRUE(std::holds_alternative<wire::Challenge>(firstOrLast(slow, false)));
    asio::write(slow, asio::buffer(wire::encodeRequest(
                          wire::Hello{.appId = server::Relay::gameAppId(), .appVersion = "1.0", .account = 666})));
    for (const auto until = std::chrono::steady_clock::now() + 5s;
         !proving && std::chrono::steady_clock::now() < until;)
        std::this_thread::yield();
    ASSERT_TRUE(proving);

    HonestDuel duel(relay.port());
    duel.finish();
    EXPECT_TRUE(proving) << "the duel was played while the proof was still under way";
}

TEST(HostileLink, AnAccountStoreThatFailsProvesNobodyAndTheRelayGoesOn) {
    std::atomic<int> asked = 0;
    const server::Relay relay({.identify = [&asked](std::int64_t, std::string_view, std::string_view,
                                                    std::string_view) -> std::optional<std::string> {
        ++asked;
        throw std::runtime_error("the disk is gone");
    }});
    HonestDuel duel(relay.port());
    asio::io_context context;
    testing::internal::CaptureStderr();
    for (int hello = 0; hello < 3; ++hello) {
        asio::ip::tcp::socket link(context);
        link.connect({asio::ip::address_v4::loopback(), relay.port()});
        ASSERT_TRUE(std::holds_alternative<wire::Challenge>(firstOrLast(link, false)));
        asio::write(link, asio::buffer(wire::encodeRequest(wire::Hello{
                              .appId = server::Relay::gameAppId(), .appVersion = "1.0", .account = 7, .token = "t"})));
        const wire::Reply last = firstOrLast(link, true);
        ASSERT_TRUE(std::holds_alternative<wire::Refused>(last));
        EXPECT_EQ(std::get<wire::Refused>(last).reason, Result::WrongAccount);
        duel.step();
    }
    EXPECT_EQ(asked, 3);
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("The relay failed to prove a hello: the disk is gone\n"));
    duel.finish();
}

} // namespace
} // namespace rooms
