// Honest sign-ups and sign-ins wait for their turn at the passwords while hundreds of addresses hash at once.

#include "server/HeldLock.h"
#include "server/ServerTest.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <thread>

namespace server {
namespace {

class PasswordLineTest : public ServerTest {
protected:
    PasswordLineTest() : slow(strongOptions()) {}

    GameServer::Options strongOptions() {
        GameServer::Options strong = options();
        strong.cheapPasswords = false;
        strong.newAccountsPerAddress = 0;
        return strong;
    }

    /// Many callers send what the function makes, from the addresses it names, until the honest have had their say.
    /// The honest begin once the mob has had that many answers that are not refusals.
    void mobWhile(const std::function<std::pair<std::string, std::string>(int)>& requestOf, int warmUp,
                  const std::function<void()>& honest) {
        std::atomic<bool> attacking = true;
        std::atomic<int> sent = 0;
        std::atomic<int> answered = 0;
        std::vector<std::jthread> mob;
        for (int thread = 0; thread < MOB; ++thread)
            mob.emplace_back([&] {
                while (attacking) {
                    const auto [request, from] = requestOf(++sent);
                    answered += slow.handle(request, from).find("srv_demasiados_intentos") == std::string::npos;
                }
            });
        while (answered < warmUp)
            std::this_thread::yield();
        honest();
        attacking = false;
    }

    std::string signUp(const std::string& name, const std::string& from) {
        return Json(slow.handle(
                        fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"{}","pass":"x"}})", name), from))
            .verdict();
    }

    /// More than the line holds.
    static constexpr int MOB = 64;
    GameServer slow;
};

TEST_F(PasswordLineTest, SignUpsFromManyAddressesTurnNoHonestSignUpAway) {
    // Each address of the mob has signed up before the honest come, as in any attack that lasts.
    constexpr int ADDRESSES = 48;
    mobWhile(
        [](int i) {
            return std::pair(fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"Mob{}","pass":"x"}})", i),
                             fmt::format("198.18.{}.1", i % ADDRESSES));
        },
        ADDRESSES + ADDRESSES / 2,
        [&] {
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(signUp(fmt::format("Honest{}", i), fmt::format("203.0.113.{}", i + 1)), "ok") << i;
        });
}

TEST_F(PasswordLineTest, FirstGuessesFromThousandsOfAddressesTurnNoHonestSignInOrSignUpAway) {
    // Enough that the honest come while the guesses still hash, before the accounts are paced.
    constexpr int VICTIMS = 40;
    for (int victim = 0; victim < VICTIMS; ++victim)
        signUp(fmt::format("Victim{}", victim), "192.0.2.1");
    signUp("Dora", "192.0.2.2");
    const std::string signIn = R"({"accion":"login","nombre":"Dora","pass":"x"})";
    mobWhile(
        [&](int i) {
            return std::pair(fmt::format(R"({{"accion":"login","nombre":"Victim{}","pass":"guess"}})", i % VICTIMS),
                             fmt::format("198.18.{}.{}", i / 250 % 250, i % 250 + 1));
        },
        MOB,
        [&] {
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(Json(slow.handle(signIn, fmt::format("203.0.113.{}", i + 1))).verdict(), "ok") << i;
                EXPECT_EQ(signUp(fmt::format("Honest{}", i), fmt::format("203.0.114.{}", i + 1)), "ok") << i;
            }
        });
}

// What the passwords refuse is refused on the connection that reads tokens, and the password line is entered from
// there: a paced guess, a sign-up from an address that has opened all its accounts, and a guess that the line has no
// room for are answered while another request holds the server's lock.
TEST_F(PasswordLineTest, RefusalsAtThePasswordsWaitForNoLock) {
    GameServer::Options strong = options();
    // Hashes that take a while, so that a burst of guesses fills the line.
    strong.cheapPasswords = false;
    HeldLock lock(strong);
    const auto post = [&](const std::string& request, const std::string& from) {
        return Json(lock.transport(from)(request));
    };
    const auto signUp = [](const std::string& name) {
        return fmt::format(R"({{"accion":"crear_usuario_sin_correo","nombre":"{}","pass":"x"}})", name);
    };
    const auto guessAt = [](const std::string& name) {
        return fmt::format(R"({{"accion":"login","nombre":"{}","pass":"guess"}})", name);
    };
    const Json dora = post(signUp("Dora"), "192.0.2.1");
    ASSERT_EQ(dora.verdict(), "ok");
    ASSERT_EQ(post(signUp("Vic"), "192.0.2.1").verdict(), "ok");
    // Enough wrong guesses, each from an address of its own, that every new device is paced at the account; the last
    // takes the account's pace, once, though it is rehearsed on both connections.
    for (int i = 0; i < 21; ++i)
        ASSERT_EQ(post(guessAt("Dora"), fmt::format("198.18.0.{}", i + 1)).verdict(), "error_login") << i;
    ASSERT_EQ(post(guessAt("Dora"), "198.18.1.1").verdict(), "srv_demasiados_intentos");
    for (int i = 0; i < GameServer::Options().newAccountsPerAddress; ++i)
        ASSERT_EQ(post(signUp(fmt::format("Many{}", i)), "192.0.2.9").verdict(), "ok");

    const std::string renewal = fmt::format(R"({{"accion":"accion_token","idUsuario":{},"token":"{}"}})",
                                            dora["idUsuario"].number(), dora["token"].text());
    const auto sent = [&](std::string request, std::string from) {
        return std::async(std::launch::async, [&post, request = std::move(request), from = std::move(from)] {
            return post(request, from);
        });
    };
    std::future<Json> paced;
    std::future<Json> pastTheAllowance;
    std::vector<std::future<Json>> burst;
    lock.whileHeld(renewal, [&] {
        paced = sent(guessAt("Dora"), "198.18.1.2");
        pastTheAllowance = sent(signUp("OneTooMany"), "192.0.2.9");
        // First guesses from one address: the line lets two of them wait for a turn, and has no room for the rest.
        for (int i = 0; i < 16; ++i)
            burst.push_back(sent(guessAt("Vic"), "198.51.100.7"));
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        const auto isAnswered = [&](std::future<Json>& answer) {
            return answer.wait_until(deadline) == std::future_status::ready;
        };
        EXPECT_TRUE(isAnswered(paced) && isAnswered(pastTheAllowance))
            << "a refusal before the password waited for the lock";
        bool turnedAwayAtOnce = false;
        while (!turnedAwayAtOnce && std::chrono::steady_clock::now() < deadline) {
            turnedAwayAtOnce = std::ranges::any_of(
                burst, [](std::future<Json>& answer) { return answer.wait_for(0s) == std::future_status::ready; });
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(turnedAwayAtOnce) << "a guess turned away by the line waited for the lock";
    });
    EXPECT_EQ(paced.get().verdict(), "srv_demasiados_intentos");
    EXPECT_EQ(pastTheAllowance.get().verdict(), "srv_demasiados_intentos");
    std::map<std::string, int> verdicts;
    for (std::future<Json>& answer : burst)
        ++verdicts[answer.get().verdict()];
    EXPECT_GT(verdicts["srv_demasiados_intentos"], 0);
    EXPECT_GT(verdicts["error_login"], 0) << "the line served none";
}

// A password's rehearsal reads on a connection of its own, so that a flood of sign-ups or guesses being rehearsed holds
// up no other request's look at its token before the lock.
TEST_F(PasswordLineTest, ARehearsalHoldsUpNoOtherRequestsLookAtItsToken) {
    HeldLock lock(options());
    const Json dora =
        Json(lock.transport("192.0.2.1")(R"({"accion":"crear_usuario_sin_correo","nombre":"Dora","pass":"x"})"));
    ASSERT_EQ(dora.verdict(), "ok");
    const std::string renewal = fmt::format(R"({{"accion":"accion_token","idUsuario":{},"token":"{}"}})",
                                            dora["idUsuario"].number(), dora["token"].text());
    // The sign-up's rehearsal is the first to read the clock, and so holds its connection while the test looks.
    lock.whileHeld(R"({"accion":"crear_usuario_sin_correo","nombre":"Vic","pass":"x"})", [&] {
        const std::optional<std::string> renewed = lock.answeredAtOnce(renewal);
        ASSERT_TRUE(renewed) << "the renewal waited for the rehearsal";
        EXPECT_EQ(Json(*renewed).verdict(), "ok");
    });
}

} // namespace
} // namespace server
