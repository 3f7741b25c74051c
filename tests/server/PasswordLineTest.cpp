// Honest sign-ups and sign-ins wait for their turn at the passwords while hundreds of addresses hash at once.

#include "server/HeldLock.h"
#include "server/ServerTest.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <atomic>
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

TEST_F(PasswordLineTest, AGuessTurnedAwayAtAPacedAccountWaitsForNoLock) {
    HeldLock lock(options());
    const auto post = [&](const std::string& request, const std::string& from) {
        return Json(lock.transport(from)(request));
    };
    const Json dora = post(R"({"accion":"crear_usuario_sin_correo","nombre":"Dora","pass":"x"})", "192.0.2.1");
    ASSERT_EQ(dora.verdict(), "ok");
    // Enough wrong guesses, each from an address of its own, that every new device is paced at the account.
    const std::string guess = R"({"accion":"login","nombre":"Dora","pass":"guess"})";
    for (int i = 0; i < 21; ++i)
        post(guess, fmt::format("198.18.0.{}", i + 1));
    ASSERT_EQ(post(guess, "198.18.1.1").verdict(), "srv_demasiados_intentos");

    const std::string renewal = fmt::format(R"({{"accion":"accion_token","idUsuario":{},"token":"{}"}})",
                                            dora["idUsuario"].number(), dora["token"].text());
    lock.whileHeld(renewal, [&] {
        const std::optional<std::string> refused = lock.answeredAtOnce(guess, "198.18.1.2");
        ASSERT_TRUE(refused) << "the refusal waited for the lock";
        EXPECT_EQ(Json(*refused).verdict(), "srv_demasiados_intentos");
    });
}

} // namespace
} // namespace server
