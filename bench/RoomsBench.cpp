// How much the room service adds to a bare TCP round trip, how the relay copes with many rooms at once, and what
// hostile links on another address cost an honest pair.

#include "rooms/Client.h"
#include "rooms/Socket.h"
#include "rooms/wire/Codec.h"
#include "server/relay/Relay.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <numeric>
#include <thread>

namespace {

using namespace std::literals;
using asio::ip::tcp;

const rooms::Event ANSWER{.code = 8, .payload = {{10, 1}, {11, 4}, {12, true}}, .cached = true};

/// Handles each event as the game does: it is counted, and then taken out of the cache.
struct Player : rooms::Listener {
    explicit Player(std::uint16_t port)
        : client(*this, {.host = "127.0.0.1", .port = port, .appId = server::Relay::gameAppId()}) {
        client.connect();
        finishRequest();
    }

    void finishRequest() {
        client.awaitReplies();
        client.service();
    }

    void awaitEvent() {
        for (received = false; !received; client.service()) {
            if (!client.inRoom())
                throw std::runtime_error("a player is not in a room; the limit on open files may be too low");
        }
    }

    void onEvent(int, const rooms::Event& event) override {
        received = true;
        client.forget(event.code);
    }

    rooms::Client client;
    bool received = false;
};

struct Duel {
    Duel(std::uint16_t port, const std::string& name) : first(port), second(port) {
        first.client.create(name, {});
        first.finishRequest();
        second.client.joinRandom({});
        second.finishRequest();
    }

    Player first;
    Player second;
};

void serveEcho(tcp::socket socket) {
    socket.set_option(tcp::no_delay(true));
    std::array<char, 256> bytes{};
    for (asio::error_code error; !error;) {
        const std::size_t count = socket.read_some(asio::buffer(bytes), error);
        if (!error)
            asio::write(socket, asio::buffer(bytes, count), error);
    }
}

/// The yardstick: the bytes of one event, to a thread that echoes them and back.
void bareEcho(benchmark::State& state) {
    asio::io_context context;
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    const std::uint16_t port = acceptor.local_endpoint().port();
    const std::jthread echo([&] { serveEcho(acceptor.accept()); });
    rooms::Socket socket;
    socket.connect("127.0.0.1", port, 10s);

    const std::string frame = rooms::wire::encodeRequest(rooms::wire::Raise{1, ANSWER});
    for ([[maybe_unused]] const auto iteration : state) {
        socket.write(frame);
        for (std::size_t count = 0; count < frame.size();)
            count += socket.read().value().size();
    }
}

/// The honest clients of these runs all come from one address.
server::Relay::Options crowded() {
    return {.linksPerAddress = 4096, .maxLinks = 4096, .roomsPerAddress = 4096};
}

/// In every room at once, an event goes to the other player and one comes back: two passes through the relay.
void eventRoundTrip(benchmark::State& state) {
    const server::Relay relay(crowded());
    std::deque<Duel> duels;
    while (std::ssize(duels) < state.range())
        duels.emplace_back(relay.port(), std::to_string(duels.size()));

    for ([[maybe_unused]] const auto iteration : state) {
        for (Duel& duel : duels)
            duel.first.client.raise(ANSWER);
        for (Duel& duel : duels) {
            duel.second.awaitEvent();
            duel.second.client.raise(ANSWER);
        }
        for (Duel& duel : duels)
            duel.first.awaitEvent();
    }
    state.SetItemsProcessed(2 * state.range() * state.iterations());
}

/// The process's resident memory, or its peak, in MiB.
double memoryMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// A link from 127.0.0.2, which loopback also answers: to the relay, another host than the honest players'.
class RawLink {
public:
    explicit RawLink(std::uint16_t port) : socket_(context_) {
        socket_.open(tcp::v4());
        socket_.bind({asio::ip::make_address("127.0.0.2"), 0});
        socket_.connect({asio::ip::address_v4::loopback(), port}, error_);
        send(rooms::wire::Hello{.appId = server::Relay::gameAppId(), .appVersion = "1.0"});
    }

    /// Reads and discards what has come, so that the relay never drops the link for not reading.
    void send(const rooms::wire::Request& request) {
        const std::string frame = rooms::wire::encodeRequest(request);
        sent += frame.size();
        asio::write(socket_, asio::buffer(frame), error_);
        drain();
    }

    void drain() {
        std::array<char, 64 * 1024> bytes{};
        while (!error_ && socket_.available(error_) > 0)
            socket_.read_some(asio::buffer(bytes), error_);
    }

    bool open() const { return !error_; }

    /// Whether the relay still holds the link, after reading what it said.
    bool held() {
        std::array<char, 4096> bytes{};
        socket_.non_blocking(true, error_);
        while (!error_)
            socket_.read_some(asio::buffer(bytes), error_);
        return error_ == asio::error::would_block;
    }
    std::size_t sent = 0;

private:
    asio::io_context context_;
    tcp::socket socket_;
    asio::error_code error_;
};

enum class Attack { Quiet, Hoarding, LongFilters, LinkFlood };

rooms::Properties numbered(int count) {
    rooms::Properties properties;
    for (int key = 0; key < count; ++key)
        properties[fmt::format("{:05}", key)] = 1;
    return properties;
}

/// Rooms of thousands of small properties, each filling its cache with events of many small values, then left.
std::size_t hoard(std::uint16_t port, int rooms) {
    std::size_t sent = 0;
    rooms::Payload values;
    for (int key = 0; key < 1000; ++key)
        values[key] = key;
    for (int room = 0; room < rooms; ++room) {
        RawLink link(port);
        for (const int count : {8000, 32})
            link.send(rooms::wire::Create{
                "Eva", fmt::format("h{}-{}", room, count), {.properties = numbered(count), .emptyLifetime = 1min}});
        for (std::uint64_t number = 1; number < 150 && link.open(); ++number)
            link.send(rooms::wire::Raise{number, {.code = 3, .payload = values, .cached = true}});
        link.send(rooms::wire::Leave{});
        sent += link.sent;
    }
    return sent;
}

/// Keeps rooms that list thousands of names, and asks for a random join whose filter has as many entries.
void searchLongFilters(std::uint16_t port, std::deque<RawLink>& holders, const std::stop_token& stop) {
    const rooms::Properties all = numbered(5000);
    std::vector<std::string> listed;
    for (const auto& [key, value] : all)
        listed.push_back(key);
    // The last entry of the filter is listed by no room, so every room compares every entry before it fails.
    listed.pop_back();
    for (int room = 0; room < 16; ++room)
        holders.emplace_back(port).send(rooms::wire::Create{"Eva", fmt::format("f{}", room), {all, listed}});
    // Dropped for it, it comes back at once.
    while (!stop.stop_requested()) {
        for (RawLink seeker(port); !stop.stop_requested() && seeker.open();)
            seeker.send(rooms::wire::JoinRandom{"Eva", all});
    }
}

struct Trips {
    double median = 0;
    double mean = 0;
    double worst = 0;
};

/// An honest pair's round trips, in microseconds.
Trips roundTrips(Duel& duel, int count) {
    std::vector<double> times;
    for (int trip = 0; trip < count; ++trip) {
        const auto start = std::chrono::steady_clock::now();
        duel.first.client.raise(ANSWER);
        duel.second.awaitEvent();
        duel.second.client.raise(ANSWER);
        duel.first.awaitEvent();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    return {times[times.size() / 2], std::accumulate(times.begin(), times.end(), 0.0) / count, times.back()};
}

/// The time from connecting to the relay's welcome, in microseconds.
double greeting(std::uint16_t port) {
    const auto start = std::chrono::steady_clock::now();
    Player player(port);
    if (!player.client.inLobby())
        return -1;
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

/// An honest pair plays while one kind of attack runs; the figures are against the same pair on a quiet relay.
void underAttack(benchmark::State& state) {
    constexpr int TRIPS = 200;
    const auto attack = static_cast<Attack>(state.range());
    const server::Relay relay;
    Duel duel(relay.port(), "honest");
    const Trips quiet = roundTrips(duel, TRIPS);
    const double quietGreeting = greeting(relay.port());
    const double memoryBefore = memoryMiB("VmRSS");

    std::deque<RawLink> held;
    std::size_t sent = 0;
    std::jthread attacker([&](const std::stop_token& stop) {
        if (attack == Attack::Hoarding)
            sent = hoard(relay.port(), 20);
        else if (attack == Attack::LongFilters)
            searchLongFilters(relay.port(), held, stop);
        else if (attack == Attack::LinkFlood)
            for (int link = 0; link < 1000; ++link)
                held.emplace_back(relay.port());
    });
    // The flood is measured once it holds all that it can; the others while they go on.
    if (attack == Attack::LinkFlood)
        attacker.join();

    Trips loud;
    for ([[maybe_unused]] const auto iteration : state)
        loud = roundTrips(duel, TRIPS);
    if (attack == Attack::Hoarding)
        attacker.join();
    state.counters["median_trip_ratio"] = loud.median / quiet.median;
    state.counters["mean_trip_ratio"] = loud.mean / quiet.mean;
    state.counters["worst_trip_ms"] = loud.worst / 1000;
    state.counters["quiet_worst_trip_ms"] = quiet.worst / 1000;
    state.counters["links_held"] = static_cast<double>(std::ranges::count_if(held, &RawLink::held));
    state.counters["greeting_ratio"] = greeting(relay.port()) / quietGreeting;
    state.counters["sent_MiB"] = static_cast<double>(sent) / (1 << 20);
    state.counters["growth_MiB"] = memoryMiB("VmRSS") - memoryBefore;
    state.counters["peak_MiB"] = memoryMiB("VmHWM");
}

BENCHMARK(bareEcho)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(underAttack)
    ->ArgName("attack")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(eventRoundTrip)->ArgName("rooms")->Arg(1)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Two thousand clients and their relay need some ten thousand descriptors.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
