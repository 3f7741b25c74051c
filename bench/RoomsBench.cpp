// How much the room service adds to a bare TCP round trip, and how the relay copes with many rooms at once.

#include "rooms/Client.h"
#include "rooms/Socket.h"
#include "rooms/wire/Codec.h"
#include "server/FileLimit.h"
#include "server/relay/Relay.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <benchmark/benchmark.h>

#include <deque>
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

/// In every room at once, an event goes to the other player and one comes back: two passes through the relay.
void eventRoundTrip(benchmark::State& state) {
    // All the clients come from one address.
    const server::Relay relay({.linksPerAddress = 4096, .maxLinks = 4096, .roomsPerAddress = 4096});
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

BENCHMARK(bareEcho)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(eventRoundTrip)->ArgName("rooms")->Arg(1)->Arg(1000)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Two thousand clients and their relay need some ten thousand descriptors.
    server::raiseFileLimit();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
