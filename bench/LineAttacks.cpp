#include "LineAttacks.h"

#include "server/HostileClients.h"
#include "server/Player.h"

#include <fmt/core.h>

#include <atomic>
#include <thread>
#include <vector>

namespace server {
namespace {

/// More than the password line holds, so that it is always full.
constexpr int THREADS = 96;

/// The i-th of the addresses, one /16 after another.
std::string addressOf(int i, int block) {
    constexpr int SIXTEENS = 100;
    return fmt::format("127.{}.{}.{}", 40 + i % SIXTEENS, block, i / SIXTEENS + 1);
}

std::string guessedName(int i) {
    return fmt::format("Guessed{}", i);
}

struct Tally {
    std::atomic<int> accepted = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> other = 0;
    std::atomic<int> unconnected = 0;

    std::string said(std::string_view acceptedAs) const {
        return fmt::format("{} {}, {} refused, {} else{}", accepted.load(), acceptedAs, refused.load(), other.load(),
                           unconnected > 0 ? fmt::format(", {} times unable to connect", unconnected.load()) : "");
    }
};

/// The threads post what the function makes, from the address it names, until told to stop.
void flood(int port, const std::stop_token& stop, Tally& tally, const std::string& accepted,
           const std::function<std::pair<std::string, std::string>(int)>& requestOf) {
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < THREADS; ++thread)
        threads.emplace_back([&] {
            while (!stop.stop_requested()) {
                const auto [request, from] = requestOf(next++);
                try {
                    const std::string answer = postFrom(from, port, request);
                    const std::string verdict = answer.empty() ? "" : Json(answer).verdict();
                    (verdict == accepted                    ? tally.accepted
                     : verdict == "srv_demasiados_intentos" ? tally.refused
                                                            : tally.other)++;
                } catch (const std::runtime_error&) {
                    ++tally.unconnected;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
        });
}

} // namespace

std::string signUpFromAddresses(int port, int addresses, const std::stop_token& stop) {
    Tally tally;
    flood(port, stop, tally, "ok", [addresses](int i) {
        return std::pair(
            fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"Crowd{}","pass":"x","mail":""}})", i),
            addressOf(i % addresses, 10));
    });
    return fmt::format("from {} addresses: {}", addresses, tally.said("accepted"));
}

void openGuessedAccounts(int port, int accounts) {
    for (int i = 0; i < accounts; ++i) {
        const std::string from = addressOf(i, 11);
        const Player victim([&](const std::string& request) { return postFrom(from, port, request); }, guessedName(i));
    }
}

std::string guessFromFreshAddresses(int port, int addresses, int accounts, const std::stop_token& stop) {
    Tally tally;
    flood(port, stop, tally, "error_login", [=](int i) {
        return std::pair(
            fmt::format(R"({{"accion":"login","nombre":"{}","pass":"guess {}"}})", guessedName(i % accounts), i),
            addressOf(i % addresses, 12));
    });
    return fmt::format("from {} addresses at {} accounts: {}", addresses, accounts, tally.said("wrong"));
}

} // namespace server
