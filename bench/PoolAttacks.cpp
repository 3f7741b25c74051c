#include "PoolAttacks.h"

#include "rooms/RelayAttacks.h"
#include "server/HostileClients.h"
#include "support/RoomPlayer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <memory>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using server::Player;

constexpr int STARVING_ADDRESSES = 32;
constexpr int STARVING_EACH = 32;
/// Accounts, each with so many suggested questions: the list of them is the large answer, which the addresses share.
constexpr int AUTHORS = 8;
constexpr int SUGGESTIONS = 300;
constexpr int ROOM_HOARDERS = 320;
constexpr int ROOMS_EACH = 64;
constexpr int STRANGERS = 64;
constexpr int INVITING_THREADS = 16;

/// A connection that asks for an answer and never reads it, through the smallest window that the system allows.
class Starver {
public:
    Starver(int port, const std::string& from, const std::string& request) {
        descriptor_ = socket(AF_INET, SOCK_STREAM, 0);
        const int smallest = 1;
        setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        // Its ports would otherwise wait a minute each before they are used again.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        sockaddr_in server{
            .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(descriptor_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
            connect(descriptor_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0)
            ::send(descriptor_, request.data(), request.size(), MSG_NOSIGNAL);
    }
    Starver(const Starver&) = delete;
    Starver& operator=(const Starver&) = delete;
    ~Starver() { close(descriptor_); }

private:
    int descriptor_ = -1;
};

server::Members suggestion(int number) {
    const auto text = [number](std::string_view what, char filler, std::size_t size) {
        std::string written = fmt::format("{:08} {} ", number, what);
        written.resize(size, filler);
        return written;
    };
    return {{"idioma", "en"},
            {"categoria", 5},
            {"pregunta", text("question", 'x', 130) + "?"},
            {"res1", text("right", 'y', 40)},
            {"res2", text("wrong", 'y', 40)},
            {"res3", text("other", 'y', 40)},
            {"res4", text("last", 'y', 40)}};
}

std::string withHead(const std::string& body) {
    return server::postHead(body) + body;
}

/// Each stranger, and each author, comes from an address of its own.
std::string strangerAddress(int i) {
    return scattered(STARVING_ADDRESSES + ROOM_HOARDERS + i);
}

std::string hoarderAddress(int i) {
    return scattered(STARVING_ADDRESSES + i);
}

/// An account of its own for that address.
Player signedUp(int port, const std::string& from, const std::string& name) {
    return Player::signUpPatiently(
        [port, from](const std::string& request) { return server::postFrom(from, port, request); }, name);
}

} // namespace

Prepared prepare(int port, const Player& invited) {
    Prepared prepared;
    std::vector<Player> authors;
    for (int i = 0; i < AUTHORS; ++i)
        authors.push_back(signedUp(port, scattered(i), fmt::format("Author{}", i)));
    for (int i = 0; i < STRANGERS; ++i)
        prepared.invitations.emplace_back(strangerAddress(i),
                                          signedUp(port, strangerAddress(i), fmt::format("Stranger{}", i))
                                              .request("aviso_partida_tiempo_real", {{"idJugador2", invited.id}}));
    std::vector<std::jthread> threads;
    for (Player& author : authors)
        threads.emplace_back([&author, first = static_cast<int>(&author - authors.data()) * SUGGESTIONS] {
            for (int number = 0; number < SUGGESTIONS; ++number)
                author.attempt("sugerir_pregunta", suggestion(first + number));
        });
    threads.clear();
    for (int i = 0; i < STARVING_ADDRESSES; ++i)
        prepared.listRequests.push_back(withHead(authors[i % AUTHORS].request("obtener_preguntas_en_calificacion")));
    prepared.answerBytes = authors[0].transport(authors[0].request("obtener_preguntas_en_calificacion")).size();
    return prepared;
}

std::string starveAnswers(int port, const Prepared& prepared, const std::stop_token& stop) {
    constexpr int CONNECTIONS = STARVING_ADDRESSES * STARVING_EACH;
    const auto open = [&](int i) {
        return std::make_unique<Starver>(port, scattered(i % STARVING_ADDRESSES),
                                         prepared.listRequests[i % STARVING_ADDRESSES]);
    };
    // Opened over two seconds and a half, and each asks anew every twenty seconds, so that theirs are young answers,
    // some not yet stalled. Each answer is made under the server's lock, so a faster flood would measure that instead.
    constexpr auto STEP = 100ms;
    constexpr int OPENING_STEPS = 25;
    constexpr int RENEWAL_STEPS = 200;
    std::vector<std::unique_ptr<Starver>> starvers(CONNECTIONS);
    int opened = 0;
    for (int step = 0; !stop.stop_requested(); ++step, std::this_thread::sleep_for(STEP)) {
        const int share = step < OPENING_STEPS ? CONNECTIONS / OPENING_STEPS + 1 : CONNECTIONS / RENEWAL_STEPS;
        for (int i = 0; i < share; ++i, ++opened)
            starvers[opened % CONNECTIONS] = open(opened % CONNECTIONS);
    }
    return fmt::format("{} connections from {} addresses never read their answers of {} KiB; {} opened in all",
                       CONNECTIONS, STARVING_ADDRESSES, prepared.answerBytes >> 10, opened);
}

std::string hoardRoomsByOrigin(int relayPort, const std::stop_token& stop) {
    std::deque<rooms::RawLink> links;
    std::atomic<int> created = 0;
    std::atomic<int> refused = 0;
    for (int i = 0; i < ROOM_HOARDERS; ++i)
        links.emplace_back(static_cast<std::uint16_t>(relayPort), hoarderAddress(i)).listen();
    {
        std::vector<std::jthread> threads;
        constexpr int THREADS = 8;
        for (int thread = 0; thread < THREADS; ++thread)
            threads.emplace_back([&, thread] {
                for (int i = thread; i < ROOM_HOARDERS && !stop.stop_requested(); i += THREADS) {
                    for (int room = 0; room < ROOMS_EACH; ++room) {
                        if (room > 0)
                            links[i].send(rooms::wire::Leave{});
                        links[i].send(rooms::wire::Create{
                            "Eva", fmt::format("hoard-{}-{}", i, room), {.emptyLifetime = std::chrono::minutes(1)}});
                        const auto entry = links[i].awaitAny<rooms::wire::Entered, rooms::wire::NotEntered>();
                        (entry && std::holds_alternative<rooms::wire::Entered>(*entry) ? created : refused)++;
                    }
                }
            });
    }
    // Kept alive, in its last room.
    while (!stop.stop_requested()) {
        std::this_thread::sleep_for(1s);
        for (rooms::RawLink& link : links)
            link.send(rooms::wire::Ping{});
    }
    return fmt::format("{} links from {} addresses created {} rooms, {} refused", ROOM_HOARDERS, ROOM_HOARDERS,
                       created.load(), refused.load());
}

std::string inviteFromStrangers(int port, const Prepared& prepared, const std::stop_token& stop) {
    std::atomic<int> sent = 0;
    std::atomic<int> accepted = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < INVITING_THREADS; ++thread)
            threads.emplace_back([&, thread] {
                for (int i = thread; !stop.stop_requested(); i += INVITING_THREADS) {
                    const auto& [from, request] = prepared.invitations[i % STRANGERS];
                    const std::string answer = server::postFrom(from, port, request);
                    accepted += answer.find(R"("correcto":"true")") != std::string::npos ? 1 : 0;
                    ++sent;
                }
            });
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return fmt::format("{} invitations from {} strangers, {} accepted, {:.0f} a second", sent.load(), STRANGERS,
                       accepted.load(), sent / seconds);
}

std::chrono::duration<double, std::milli> newcomerRoom(int relayPort, const Player& player) {
    static int rooms = 0;
    support::RoomPlayer newcomer("Newcomer", support::roomSettings(static_cast<std::uint16_t>(relayPort)));
    newcomer.client.setAccount(player.id, support::secretOf(player.token));
    const auto start = std::chrono::steady_clock::now();
    newcomer.client.connect();
    support::settle({&newcomer.client});
    newcomer.client.create(fmt::format("newcomer-{}", ++rooms), {});
    support::settle({&newcomer.client});
    const std::chrono::duration<double, std::milli> took(std::chrono::steady_clock::now() - start);
    if (!newcomer.client.inRoom())
        throw std::runtime_error("the newcomer's room was not made");
    return took;
}

std::string scattered(int i) {
    constexpr int NETWORKS = 200;
    return fmt::format("127.{}.{}.{}", 20 + i % NETWORKS, i / NETWORKS % 250, 1 + i % 250);
}

} // namespace bench
