// The server program under attack from this machine: how long an honest player waits, against a quiet server, while
// each attack goes on, and how much memory the server takes meanwhile.
//
// To add an attack, add a row to ATTACKS; to add a figure of the honest players, add a row to PROBES.

#include "rooms/RelayAttacks.h"
#include "rooms/wire/Proof.h"
#include "server/HostileClients.h"
#include "server/HttpFront.h"
#include "server/Player.h"
#include "support/Program.h"
#include "support/RoomPlayer.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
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

/// The address that the i-th request of a burst comes from: one for all, or one of many.
using Origin = std::function<std::string(int)>;

std::string fromOne(int) {
    return "127.0.0.1";
}

std::string fromMany(int i) {
    constexpr int HOSTS = 250;
    return fmt::format("127.1.{}.{}", i / HOSTS % HOSTS, i % HOSTS + 1);
}

/// A few threads post the requests that the function makes, for as long as the attack lasts.
std::string burst(Target& target, const std::stop_token& stop, const Origin& origin,
                  const std::function<std::string(int)>& requestOf) {
    std::atomic<int> sent = 0;
    std::atomic<int> accepted = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < BURST_THREADS; ++thread)
            threads.emplace_back([&, thread] {
                for (int i = thread; !stop.stop_requested(); i += BURST_THREADS) {
                    const std::string answer = postFrom(origin(i), target.port, requestOf(i));
                    accepted += answer.find(R"("correcto":"true")") != std::string::npos ? 1 : 0;
                    ++sent;
                }
            });
    }
    return fmt::format("{} of {} accepted", accepted.load(), sent.load());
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

const std::vector<std::pair<std::string, Attack>> ATTACKS{
    {"none", [](Target&, const std::stop_token&) { return std::string(); }},
    {"slow request heads", trickle},
    {"an endless header line", sendLongLine},
    {"a burst of sign-ups", signUpMany},
    {"sign-ups from many hosts", signUpFromMany},
    {"a burst of guests", makeGuests},
    {"guessed passwords", guessPasswords},
    {"relay rooms hoarded", hoardRelayRooms},
    {"relay joins, long filters", searchRelayWithLongFilters},
    {"a flood of relay links", floodRelayLinks},
    {"relay links from 26 hosts",
     [](Target& target, const std::stop_token& stop) { return holdRelayLinks(target, stop, 26); }},
    {"relay links from 64 hosts",
     [](Target& target, const std::stop_token& stop) { return holdRelayLinks(target, stop, 64); }},
    {"relay links from 200 hosts",
     [](Target& target, const std::stop_token& stop) { return holdRelayLinks(target, stop, 200); }},
    {"wrong relay proofs", proveRelayHellosWrongly},
    {"a relay seat's secret", claimRelaySeat},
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

struct Figures {
    double medianMs = 0;
    int unanswered = 0;
};

Figures measure(const Probe& probe) {
    std::vector<double> times;
    Figures figures;
    for (int i = 0; i < PROBES_PER_ATTACK; ++i) {
        try {
            times.push_back(probe.once().count());
        } catch (const std::exception&) {
            times.push_back(Milliseconds(PATIENCE).count());
            ++figures.unanswered;
        }
        std::this_thread::sleep_for(50ms);
    }
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    figures.medianMs = times[times.size() / 2];
    return figures;
}

} // namespace

/// With names, only the attacks whose names hold one of them, after the quiet server.
int main(int argc, char** argv) {
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    std::signal(SIGPIPE, SIG_IGN);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The flood of relay links holds a thousand descriptors here.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    Target target;
    prepare(target, SIGN_INS);
    Player honest(patient(target.port), "Honest");
    const Player rival(patient(target.port), "Rival");
    LiveDuel duel(target, honest, rival);
    const std::vector<Probe> PROBES{{"request",
                                     [&] {
                                         const auto start = Clock::now();
                                         honest.send("datos_principal");
                                         return Milliseconds(Clock::now() - start);
                                     }},
                                    {"live duel round trip", [&] { return duel.roundTrip(); }},
                                    {"a newcomer's relay hello", [&] { return newcomerHello(target, honest); }}};

    std::vector<Figures> quiet;
    fmt::print("{:<26} {:<26} {:>12} {:>8}  {}\n", "attack", "honest", "median ms", "ratio",
               "peak MiB, and the attack");
    for (const auto& [attack, run] : ATTACKS) {
        const auto named = [&title = attack](const std::string& name) { return title.find(name) != std::string::npos; };
        if (attack != "none" && !chosen.empty() && std::ranges::none_of(chosen, named))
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
            fmt::print("{:<26} {:<26} {:>12.2f} {:>8.1f}  {:.1f} MiB{}{}\n", i == 0 ? attack : "",
                       PROBES[i].name +
                           (figures[i].unanswered > 0 ? fmt::format(" ({} unanswered)", figures[i].unanswered) : ""),
                       figures[i].medianMs, figures[i].medianMs / quiet[i].medianMs, peak, outcome.empty() ? "" : ", ",
                       outcome);
    }
    return 0;
}
