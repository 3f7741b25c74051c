// The server program under attack from this machine: how long an honest player waits, against a quiet server, while
// each attack goes on, and how much memory the server takes meanwhile.
//
// To add an attack, add a row to ATTACKS; to add a figure of the honest players, add a row to PROBES.

#include "AdmissionAttacks.h"
#include "LineAttacks.h"
#include "PoolAttacks.h"
#include "rooms/RelayAttacks.h"
#include "rooms/wire/Proof.h"
#include "server/FileLimit.h"
#include "server/HostileClients.h"
#include "server/HttpFront.h"
#include "server/Player.h"
#include "server/StrangerAttacks.h"
#include "support/Program.h"
#include "support/RoomPlayer.h"
#include "support/TempFolder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <httplib.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace server;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// An honest request that takes longer counts as unanswered, and as this long.
constexpr auto PATIENCE = 5s;
constexpr int PROBES_PER_ATTACK = 20;
/// Between an attack's start and the first probe, so that it is in full swing.
constexpr auto WARM_UP = 3s;
constexpr int TRICKLERS = 300;
constexpr int BURST_THREADS = 8;
constexpr std::size_t LONG_LINE_BYTES = std::size_t{256} << 20;
/// Of one account, before its hellos are sent with wrong proofs.
constexpr int SIGN_INS = 1500;

/// The server program, on free ports, with a database of its own.
class Target {
public:
    Target()
        : program_(fmt::format("'{}' --port 0 --realtime-port 0 --house-delay 0 --db '{}'", SERVER_PROGRAM,
                               folder_.file("server.db"))),
          port(program_.readPort()), relayPort(program_.readPort()) {}

    /// Of the server since the last call.
    double peakMiB() {
        const std::string status = "/proc/" + std::to_string(program_.id());
        std::ifstream lines(status + "/status");
        double peak = 0;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("VmHWM:"))
                peak = std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
        std::ofstream(status + "/clear_refs") << "5";
        return peak;
    }

private:
    support::TempFolder folder_;
    support::Program program_;

public:
    const int port;
    const int relayPort;
};

Transport patient(int port) {
    return [port](const std::string& request) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(PATIENCE);
        client.set_read_timeout(PATIENCE);
        client.set_write_timeout(PATIENCE);
        const httplib::Result result = client.Post(HttpFront::PATH, request, "application/json");
        if (!result || result->status != 200)
            throw std::runtime_error("no answer");
        return result->body;
    };
}

/// What an attack did, in a few words, for its line.
using Attack = std::function<std::string(Target&, const std::stop_token&)>;

std::string trickle(Target& target, const std::stop_token& stop) {
    Tricklers tricklers(target.port, TRICKLERS);
    while (!stop.stop_requested()) {
        tricklers.step();
        std::this_thread::sleep_for(1s);
    }
    return fmt::format("{} connections, cut off {} times", TRICKLERS, tricklers.cutOff());
}

std::string sendLongLine(Target& target, const std::stop_token& stop) {
    std::size_t taken = 0;
    int lines = 0;
    for (; !stop.stop_requested() && taken < LONG_LINE_BYTES; ++lines)
        taken += sendEndlessHeaderLine(target.port, LONG_LINE_BYTES - taken);
    return fmt::format("{} MiB taken over {} connections", taken >> 20, lines);
}

/// Sixteen addresses hold as many silent connections as they can, and take back at once each one that is cut off.
/// (Connections kept after a request are the first to make way, so they would do less.) Meanwhile twenty honest
/// clients, each from an address of its own, send their requests in four pieces over a second and a half.
std::string holdConnections(Target& target, const std::stop_token& stop) {
    constexpr int ADDRESSES = 16;
    constexpr int EACH = 100;
    constexpr int SLOW_CLIENTS = 20;
    const std::string refused = R"({"accion":"datos_principal","idUsuario":"1","token":"x"})";
    const std::string request = postHead(refused) + refused;
    const auto open = [&](int i) {
        RawSocket socket(target.port, fmt::format("127.0.3.{}", i % ADDRESSES + 1));
        return socket;
    };
    std::vector<RawSocket> held;
    for (int i = 0; i < ADDRESSES * EACH; ++i)
        held.push_back(open(i));

    std::atomic<int> served = 0;
    std::atomic<int> cutOff = 0;
    std::vector<std::jthread> honest;
    for (int client = 0; client < SLOW_CLIENTS; ++client)
        honest.emplace_back([&, client] {
            try {
                RawSocket socket(target.port, fmt::format("127.0.4.{}", client + 1));
                const std::size_t piece = request.size() / 4 + 1;
                bool sent = true;
                for (std::size_t at = 0; sent && at < request.size(); at += piece) {
                    std::this_thread::sleep_for(500ms);
                    sent = socket.send(std::string_view(request).substr(at, piece));
                }
                (sent && socket.receiveAnswer(PATIENCE).starts_with("HTTP/1.1 200 ") ? served : cutOff) += 1;
            } catch (const std::runtime_error&) {
                ++cutOff;
            }
        });
    // Besides, they open a tenth of theirs anew every tenth of a second, so that theirs are always the youngest.
    int taken = 0;
    for (std::size_t next = 0; !stop.stop_requested(); std::this_thread::sleep_for(100ms)) {
        for (std::size_t i = 0; i < held.size(); ++i)
            if (held[i].closed(0ms)) {
                held[i] = open(static_cast<int>(i));
                ++taken;
            }
        for (std::size_t i = 0; i < held.size() / 10; ++i, next = (next + 1) % held.size())
            held[next] = open(static_cast<int>(next));
    }
    honest.clear();
    return fmt::format("{} connections from {} addresses, cut off and taken back {} times; of {} slow honest "
                       "clients {} served, {} cut off",
                       ADDRESSES * EACH, ADDRESSES, taken, SLOW_CLIENTS, served.load(), cutOff.load());
}

/// The address that the i-th request of a burst comes from: one for all, or one of many.
using Origin = std::function<std::string(int)>;

/// Not 127.0.0.1, whose ports the burst would use up for everything else on the machine.
std::string fromOne(int) {
    return "127.0.7.1";
}

std::string fromMany(int i) {
    constexpr int HOSTS = 250;
    return fmt::format("127.1.{}.{}", i / HOSTS % HOSTS, i % HOSTS + 1);
}

/// A few threads post the requests that the function makes, for as long as the attack lasts. An attacker that closes
/// each connection itself soon has every port of its address waiting to be reused, and then cannot connect for a while.
std::string burst(Target& target, const std::stop_token& stop, const Origin& origin,
                  const std::function<std::string(int)>& requestOf) {
    std::atomic<int> sent = 0;
    std::atomic<int> accepted = 0;
    std::atomic<int> unconnected = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < BURST_THREADS; ++thread)
            threads.emplace_back([&, thread] {
                for (int i = thread; !stop.stop_requested(); i += BURST_THREADS) {
                    try {
                        const std::string answer = postFrom(origin(i), target.port, requestOf(i));
                        accepted += answer.find(R"("correcto":"true")") != std::string::npos ? 1 : 0;
                        ++sent;
                    } catch (const std::runtime_error&) {
                        ++unconnected;
                        std::this_thread::sleep_for(10ms);
                    }
                }
            });
    }
    return fmt::format("{} of {} accepted{}", accepted.load(), sent.load(),
                       unconnected > 0 ? fmt::format(", {} times unable to connect", unconnected.load()) : "");
}

std::function<std::string(int)> signUp(std::string_view prefix) {
    return [prefix](int i) {
        return fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"{}{}","pass":"x","mail":""}})", prefix,
                           i);
    };
}

std::string signUpMany(Target& target, const std::stop_token& stop) {
    return burst(target, stop, fromOne, signUp("One"));
}

std::string signUpFromMany(Target& target, const std::stop_token& stop) {
    return burst(target, stop, fromMany, signUp("Many"));
}

std::string makeGuests(Target& target, const std::stop_token& stop) {
    return burst(target, stop, fromOne, [](int) { return std::string(R"({"accion":"crear_invitado"})"); });
}

std::string guessPasswords(Target& target, const std::stop_token& stop) {
    std::string outcome = burst(target, stop, fromOne, [](int i) {
        return fmt::format(R"({{"accion":"login","nombre":"Honest","pass":"guess {}"}})", i);
    });
    const Json owner(postFrom("127.0.0.2", target.port,
                              fmt::format(R"({{"accion":"login","nombre":"Honest","pass":"{}"}})", Player::PASSWORD)));
    return outcome + fmt::format(", then the owner at another address: {}", owner.verdict());
}

/// The accounts that the guesses are spread over: the honest player's, the rival's, and these.
constexpr int OTHER_VICTIMS = 38;
constexpr int GUESSING_ADDRESSES = 16;
constexpr int GUESSES_AT_ONCE_FROM_EACH = 2;

std::string victimName(int i) {
    return i == 0 ? "Honest" : i == 1 ? "Rival" : fmt::format("Victim{}", i);
}

/// Opens the accounts that only the guesses need, each from an address of its own.
void openVictims(const Target& target) {
    for (int i = 2; i < OTHER_VICTIMS + 2; ++i) {
        const std::string from = fmt::format("127.0.4.{}", i);
        const Player victim([&](const std::string& request) { return postFrom(from, target.port, request); },
                            victimName(i));
    }
}

/// Wrong passwords from several addresses, each its own turn at every account.
std::string guessFromMany(Target& target, const std::stop_token& stop) {
    std::atomic<int> wrong = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> other = 0;
    const auto start = Clock::now();
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < GUESSING_ADDRESSES * GUESSES_AT_ONCE_FROM_EACH; ++thread)
            threads.emplace_back([&, thread] {
                const std::string from = fmt::format("127.0.0.{}", 2 + thread % GUESSING_ADDRESSES);
                for (int i = thread; !stop.stop_requested(); i += GUESSING_ADDRESSES) {
                    const std::string answer =
                        postFrom(from, target.port,
                                 fmt::format(R"({{"accion":"login","nombre":"{}","pass":"guess {}"}})",
                                             victimName(i % (OTHER_VICTIMS + 2)), i));
                    const std::string verdict = answer.empty() ? "" : Json(answer).verdict();
                    (verdict == "error_login" ? wrong : verdict == "srv_demasiados_intentos" ? refused : other)++;
                }
            });
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return fmt::format("{} wrong, {} refused, {} else, from {} addresses, {:.0f} a second", wrong.load(),
                       refused.load(), other.load(), GUESSING_ADDRESSES, (wrong + refused + other) / seconds);
}

/// Games tried on the main list of the account that polls it, which keeps as many as an account may.
constexpr int FLOODED_GAMES = 3000;
constexpr int POLLERS = 4;

Player openFloodedList(const Target& target) {
    Player flooder([&](const std::string& request) { return postFrom("127.0.5.1", target.port, request); }, "Flooder");
    for (int i = 0; i < FLOODED_GAMES && flooder.attempt("partida_aleatoria", {{"idioma", "es"}}).verdict() == "ok";
         ++i)
        ;
    return flooder;
}

/// One account asks for its long main list again and again, from several processes at several addresses.
std::string pollFloodedList(Target& target, const std::stop_token& stop, const Player& flooder) {
    std::atomic<int> lists = 0;
    std::atomic<int> other = 0;
    std::atomic<std::size_t> bytes = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < POLLERS; ++thread)
            threads.emplace_back([&, thread] {
                Player poller = flooder;
                const std::string from = fmt::format("127.0.5.{}", 10 + thread);
                poller.transport = [&](const std::string& request) { return postFrom(from, target.port, request); };
                while (!stop.stop_requested()) {
                    const std::string answer = poller.transport(poller.request("datos_principal"));
                    const bool listed = !answer.empty() && Json(answer).verdict() == "ok";
                    (listed ? lists : other)++;
                    if (listed)
                        bytes = answer.size();
                }
            });
    }
    return fmt::format("{} lists of {} KiB, {} else, from {} processes", lists.load(), bytes.load() >> 10, other.load(),
                       POLLERS);
}

std::string hoardRelayRooms(Target& target, const std::stop_token& stop) {
    std::size_t sent = 0;
    while (!stop.stop_requested())
        sent += rooms::hoardRooms(target.relayPort, 5);
    return fmt::format("{} MiB written", sent >> 20);
}

std::string searchRelayWithLongFilters(Target& target, const std::stop_token& stop) {
    rooms::searchWithLongFilters(target.relayPort, stop);
    return {};
}

std::string floodRelayLinks(Target& target, const std::stop_token& stop) {
    constexpr int LINKS = 1000;
    return fmt::format("{} of {} links held", rooms::floodLinks(target.relayPort, LINKS, stop), LINKS);
}

std::string pileGames(Target& target, const std::stop_token& stop) {
    constexpr auto FLOOD = 10s;
    const Pile pile = pileGamesOnOnePlayer(target.port, FLOOD, stop);
    return fmt::format("{} games and {} tournaments of {} accepted; then {} games wait for the victim, whose list is "
                       "{:.1f} KiB, {:.2f} ms",
                       pile.accepted, pile.tournaments, pile.sent, pile.waiting, pile.listBytes / 1024.0, pile.listMs);
}

std::string rejoinDuel(Target& target, const std::stop_token& stop) {
    const Sittings sittings = rejoinForResults(target.port, target.relayPort, stop);
    return fmt::format("{} returns to the room, {} duels started, {} results against the rival", sittings.cycles,
                       sittings.started, sittings.recorded);
}

std::string crowdNotices(Target& target, const std::stop_token& stop) {
    const Crowding crowding = crowdOutAFriend(target.port, stop);
    return fmt::format(
        "{} invitations from strangers; the friend's {} of {} kept among {}, at most {} from one stranger",
        crowding.strangersSent, crowding.friendsKept, crowding.friendsSent, crowding.kept,
        crowding.mostFromOneStranger);
}

/// Accounts that the relay's attacks use, made before the first attack.
struct Prepared {
    int many = 0;
    /// Of every token that the account was given, of which it keeps only the latest.
    std::vector<std::string> manyTokenIds;
    int thief = 0;
    std::string thiefKey;
    int other = 0;
    std::string otherKey;
};
Prepared prepared;

std::string keyOf(const std::string& token) {
    return rooms::wire::keyOf(support::secretOf(token));
}

/// An account signed in that many times, from a few addresses at once.
void prepare(Target& target, int signIns) {
    const Player many(patient(target.port), "Many");
    prepared.many = many.id;
    std::mutex mutex;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread)
            threads.emplace_back([&, thread] {
                for (int i = thread; i < signIns; i += 4) {
                    const Json answer(
                        postFrom(fmt::format("127.0.9.{}", thread + 1), target.port,
                                 fmt::format(R"({{"accion":"login","nombre":"Many","pass":"{}"}})", Player::PASSWORD)));
                    const std::scoped_lock lock(mutex);
                    prepared.manyTokenIds.push_back(rooms::wire::tokenIdOf(keyOf(answer["token"].text())));
                }
            });
    }
    const Player thief(patient(target.port), "Thief");
    const Player other(patient(target.port), "Other");
    prepared.thief = thief.id;
    prepared.thiefKey = keyOf(thief.token);
    prepared.other = other.id;
    prepared.otherKey = keyOf(other.token);
}

/// Each host tries to hold as many links as the relay allows, or, from many hosts, enough to fill it four times over.
std::string holdRelayLinks(Target& target, const std::stop_token& stop, int hosts) {
    constexpr int RELAY_LINKS = 800;
    const int perHost = std::min(32, 4 * RELAY_LINKS / hosts);
    const int closed = rooms::holdLinks(target.relayPort, rooms::hosts(hosts), perHost, stop);
    return fmt::format("{} hosts of {} links; {} closed or turned away, and opened again", hosts, perHost, closed);
}

std::string proveRelayHellosWrongly(Target& target, const std::stop_token& stop) {
    const int refused =
        rooms::proveWrongly(target.relayPort, prepared.many, prepared.manyTokenIds, rooms::hosts(16), stop);
    return fmt::format("{} hellos refused, naming {} tokens", refused, prepared.manyTokenIds.size());
}

std::string claimRelaySeat(Target& target, const std::stop_token& stop) {
    const int taken = rooms::claimSeat(target.relayPort, prepared.thief, prepared.thiefKey, prepared.other,
                                       prepared.otherKey, rooms::hosts(4), stop);
    return fmt::format("the seat taken {} times", taken);
}

/// Besides the honest player's, whose new devices would be paced while its account is guessed at.
constexpr int GUESSED_ACCOUNTS = 40;

std::vector<std::pair<std::string, Attack>> ATTACKS{
    {"none", [](Target&, const std::stop_token&) { return std::string(); }},
    {"slow request heads", trickle},
    {"an endless header line", sendLongLine},
    {"a burst of sign-ups", signUpMany},
    {"sign-ups from many hosts", signUpFromMany},
    {"a burst of guests", makeGuests},
    {"guessed passwords", guessPasswords},
    {"guesses from 16 addresses", guessFromMany},
    {"relay rooms hoarded", hoardRelayRooms},
    {"relay joins, long filters", searchRelayWithLongFilters},
    {"a flood of relay links", floodRelayLinks},
    {"strangers pile games on one", pileGames},
    {"a duel left and joined again", rejoinDuel},
    {"strangers crowd out a friend", crowdNotices},
    {"connections from 16 addresses", holdConnections},
    {"relay links from 26 hosts",
     [](Target& target, const std::stop_token& stop) { return holdRelayLinks(target, stop, 26); }},
    {"relay links from 64 hosts",
     [](Target& target, const std::stop_token& stop) { return holdRelayLinks(target, stop, 64); }},
    {"relay links from 200 hosts",
     [](Target& target, const std::stop_token& stop) { return holdRelayLinks(target, stop, 200); }},
    {"wrong relay proofs", proveRelayHellosWrongly},
    {"a relay seat's secret", claimRelaySeat},
    {"sign-ups from 200 addresses",
     [](Target& target, const std::stop_token& stop) { return signUpFromAddresses(target.port, 200, stop); }},
    {"first guesses from 1,000 addresses",
     [](Target& target, const std::stop_token& stop) {
         return guessFromFreshAddresses(target.port, 1000, GUESSED_ACCOUNTS, stop);
     }},
};

/// Two honest players of a live duel, each on a device of their own, seated in one room of the relay.
class LiveDuel {
public:
    LiveDuel(const Target& target, const Player& host, const Player& guest)
        : host_("Honest", support::roomSettings(target.relayPort)),
          guest_("Rival", support::roomSettings(target.relayPort)) {
        host_.client.setAccount(host.id, support::secretOf(host.token));
        guest_.client.setAccount(guest.id, support::secretOf(guest.token));
        host_.client.connect();
        guest_.client.connect();
        support::settle({&host_.client, &guest_.client});
        host_.client.create("honest", {});
        support::settle({&host_.client});
        guest_.client.join("honest");
        support::settle({&host_.client, &guest_.client});
        if (!guest_.client.inRoom())
            throw std::runtime_error("the honest players did not meet");
    }

    /// An answer to the other device and one back.
    Milliseconds roundTrip() {
        const auto start = Clock::now();
        pass(host_, guest_);
        pass(guest_, host_);
        return Milliseconds(Clock::now() - start);
    }

private:
    static void pass(support::RoomPlayer& from, support::RoomPlayer& to) {
        const std::size_t expected = to.events.size() + 1;
        from.client.raise({.code = 8, .payload = {{10, 1}, {11, 4}, {12, true}}});
        for (const auto deadline = Clock::now() + PATIENCE; to.events.size() < expected;) {
            from.client.service();
            to.client.service();
            if (Clock::now() > deadline || !to.client.inRoom())
                throw std::runtime_error("no answer");
        }
    }

    support::RoomPlayer host_;
    support::RoomPlayer guest_;
};

/// From connecting to the relay to its welcome, proving the player's account.
Milliseconds newcomerHello(const Target& target, const Player& player) {
    support::RoomPlayer newcomer("Newcomer", support::roomSettings(target.relayPort));
    newcomer.client.setAccount(player.id, support::secretOf(player.token));
    const auto start = Clock::now();
    newcomer.client.connect();
    support::settle({&newcomer.client});
    const Milliseconds took(Clock::now() - start);
    if (newcomer.told() != std::vector<std::string>{"greeted: ok"})
        throw std::runtime_error("the newcomer was not let in");
    return took;
}

/// How long something honest takes, against the server under attack.
struct Probe {
    std::string name;
    std::function<Milliseconds()> once;
};

/// An answer that turned the honest player away.
struct Refused : std::runtime_error {
    Refused() : std::runtime_error("refused") {}
};

struct Figures {
    double medianMs = 0;
    double worstMs = 0;
    int unanswered = 0;
    /// Of them, those that were answered with a refusal rather than not in time.
    int refused = 0;

    std::string said() const {
        if (unanswered == 0)
            return "";
        return refused > 0 ? fmt::format(" ({} unanswered, {} refused)", unanswered, refused)
                           : fmt::format(" ({} unanswered)", unanswered);
    }
};

Figures measure(const Probe& probe) {
    std::vector<double> times;
    Figures figures;
    for (int i = 0; i < PROBES_PER_ATTACK; ++i) {
        try {
            times.push_back(probe.once().count());
        } catch (const std::exception& error) {
            times.push_back(Milliseconds(PATIENCE).count());
            ++figures.unanswered;
            figures.refused += dynamic_cast<const Refused*>(&error) != nullptr ? 1 : 0;
        }
        std::this_thread::sleep_for(50ms);
    }
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    figures.medianMs = times[times.size() / 2];
    figures.worstMs = std::ranges::max(times);
    return figures;
}

/// The processors that this process may run on.
cpu_set_t usable() {
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof all, &all);
    return all;
}

int processorsToUse() {
    const cpu_set_t all = usable();
    return CPU_COUNT(&all);
}

/// The first `count` processors that this process may run on, and the others.
std::pair<cpu_set_t, cpu_set_t> splitProcessors(unsigned count) {
    const cpu_set_t all = usable();
    cpu_set_t first;
    cpu_set_t others;
    CPU_ZERO(&first);
    CPU_ZERO(&others);
    unsigned taken = 0;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor)
        if (CPU_ISSET(processor, &all))
            CPU_SET(processor, taken++ < count ? &first : &others);
    return {first, others};
}

/// As in "0-3,8".
std::string listed(const cpu_set_t& processors) {
    std::string list;
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (!CPU_ISSET(processor, &processors) || (processor > 0 && CPU_ISSET(processor - 1, &processors)))
            continue;
        int last = processor;
        while (last + 1 < CPU_SETSIZE && CPU_ISSET(last + 1, &processors))
            ++last;
        list += fmt::format("{}{}", list.empty() ? "" : ",",
                            last == processor ? fmt::format("{}", processor) : fmt::format("{}-{}", processor, last));
    }
    return list;
}

} // namespace

/// How long a sign-in or sign-up from that address takes to be let in; throws when it is not. The token is kept.
Milliseconds admitted(const Target& target, const std::string& from, const std::string& request, std::string& token) {
    const auto start = Clock::now();
    const std::string answer = postFrom(from, target.port, request);
    if (answer.empty() || Json(answer).verdict() != "ok")
        throw Refused();
    const Milliseconds took(Clock::now() - start);
    token = Json(answer)["token"].text();
    return took;
}

/// Whether the words given choose the attack: none chooses all.
bool isChosen(const std::vector<std::string>& words, const std::string& attack) {
    return words.empty() ||
           std::ranges::any_of(words, [&](const std::string& word) { return attack.find(word) != std::string::npos; });
}

/// With words given, only the attacks whose names hold one of them run, after the quiet one.
void measureUnderAttack(const std::vector<std::string>& chosen, unsigned serverProcessors) {
    // The server program inherits this thread's processors when it starts, and every thread of the bench its own.
    const auto [forServer, forBench] = splitProcessors(serverProcessors);
    if (serverProcessors > 0)
        sched_setaffinity(0, sizeof forServer, &forServer);
    Target target;
    if (serverProcessors > 0) {
        sched_setaffinity(0, sizeof forBench, &forBench);
        fmt::print("The server on processors {}, the bench on {}\n", listed(forServer), listed(forBench));
    }
    prepare(target, SIGN_INS);
    Player honest(patient(target.port), "Honest");
    const Player rival(patient(target.port), "Rival");
    openVictims(target);
    openGuessedAccounts(target.port, GUESSED_ACCOUNTS);
    const Player flooder = openFloodedList(target);
    ATTACKS.emplace_back("one account polling its list", [&](Target& attacked, const std::stop_token& stop) {
        return pollFloodedList(attacked, stop, flooder);
    });
    for (const AdmissionAttack& attack : admissionAttacks())
        if (isChosen(chosen, attack.name)) {
            attack.prepare(target.port);
            ATTACKS.emplace_back(attack.name, [run = attack.run](Target& attacked, const std::stop_token& stop) {
                return run(attacked.port, stop);
            });
        }
    const bench::Prepared pools = bench::prepare(target.port, honest);
    ATTACKS.emplace_back("answers never read", [&](Target& attacked, const std::stop_token& stop) {
        return bench::starveAnswers(attacked.port, pools, stop);
    });
    ATTACKS.emplace_back("relay rooms from 320 hosts", [](Target& attacked, const std::stop_token& stop) {
        return bench::hoardRoomsByOrigin(attacked.relayPort, stop);
    });
    ATTACKS.emplace_back("strangers' invitations", [&](Target& attacked, const std::stop_token& stop) {
        return bench::inviteFromStrangers(attacked.port, pools, stop);
    });
    LiveDuel duel(target, honest, rival);
    const std::string signIn = fmt::format(R"({{"accion":"login","nombre":"Honest","pass":"{}"}})", Player::PASSWORD);
    const std::string signInKnown = fmt::format(
        R"({{"accion":"login","nombre":"Honest","pass":"{}","deviceID":"honest phone"}})", Player::PASSWORD);
    postFrom("127.0.9.3", target.port, signInKnown);
    // Each newcomer from an address of its own, as many of them as there are probes.
    int newcomers = 0;
    const std::vector<Probe> PROBES{
        {"request",
         [&] {
             const auto start = Clock::now();
             honest.send("datos_principal");
             return Milliseconds(Clock::now() - start);
         }},
        // From an address of its own, where nobody has guessed. An account keeps only
        // its latest devices signed in, so the other probes go on with the newest.
        {"sign-in, a new device", [&] { return admitted(target, "127.0.9.1", signIn, honest.token); }},
        {"sign-in, a known device", [&] { return admitted(target, "127.0.9.3", signInKnown, honest.token); }},
        {"sign-up",
         [&] {
             const int newcomer = newcomers++;
             const std::string request =
                 fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"New{}","pass":"{}",)"
                             R"("mail":"","deviceID":"new {}"}})",
                             newcomer, Player::PASSWORD, newcomer);
             std::string token;
             return admitted(target, fmt::format("127.0.{}.{}", 10 + newcomer / 250, 1 + newcomer % 250), request,
                             token);
         }},
        {"token renewal",
         [&] {
             const auto start = Clock::now();
             honest.send("accion_token");
             return Milliseconds(Clock::now() - start);
         }},
        {"live duel round trip", [&] { return duel.roundTrip(); }},
        {"a newcomer's relay hello", [&] { return newcomerHello(target, honest); }},
        {"a newcomer's relay room", [&] { return bench::newcomerRoom(target.relayPort, honest); }}};

    std::vector<Figures> quiet;
    fmt::print("{:<26} {:<26} {:>10} {:>6} {:>10} {:>6}  {}\n", "attack", "honest", "median ms", "ratio", "worst ms",
               "ratio", "peak MiB, and the attack");
    for (const auto& [attack, run] : ATTACKS) {
        if (attack != "none" && !isChosen(chosen, attack))
            continue;
        target.peakMiB();
        std::string outcome;
        std::vector<Figures> figures;
        {
            std::jthread attacker([&, run = run](const std::stop_token& stop) { outcome = run(target, stop); });
            std::this_thread::sleep_for(attack == "none" ? 0s : WARM_UP);
            for (const Probe& probe : PROBES)
                figures.push_back(measure(probe));
        }
        if (quiet.empty())
            quiet = figures;
        const double peak = target.peakMiB();
        for (std::size_t i = 0; i < PROBES.size(); ++i)
            fmt::print("{:<26} {:<26} {:>10.2f} {:>6.1f} {:>10.2f} {:>6.1f}  {:.1f} MiB{}{}\n", i == 0 ? attack : "",
                       PROBES[i].name + figures[i].said(), figures[i].medianMs, figures[i].medianMs / quiet[i].medianMs,
                       figures[i].worstMs, figures[i].worstMs / quiet[i].medianMs, peak, outcome.empty() ? "" : ", ",
                       outcome);
    }
}

int main(int argc, char** argv) {
    std::vector<std::string> chosen;
    unsigned serverProcessors = 0;
    CLI::App app("Measures how long an honest player of the server program waits under each attack, against a quiet "
                 "server.",
                 "attack_bench");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("attack_bench: {}\n", error.what()); });
    app.add_option("words", chosen, "Run only the attacks whose names hold one of these");
    app.add_option("--server-cpus", serverProcessors,
                   "Run the server program on the first N processors that the bench may use, and the attackers and "
                   "honest players on the others, as if they were on machines of their own; 0 shares them all")
        ->type_name("N")
        ->check(CLI::Range(0, processorsToUse() - 1));
    CLI11_PARSE(app, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The flood of relay links holds a thousand descriptors here.
    server::raiseFileLimit();
    try {
        measureUnderAttack(chosen, serverProcessors);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Returning ends the server program too.
        fmt::print(stderr, "attack_bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
