// The game, its server with it, killed at random moments while a player answers on the board. After each death the
// store opens, the player is still signed in, and the result it held reaches the server. KWIZENDOR_KILLS sets the
// number of deaths, for a long run.

#include "core/BDLocal.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/Tablero.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "support/BoardGame.h"
#include "support/Quiz.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "ui/Jugador.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace kwizendor {
namespace {

using namespace support;

int deaths() {
    const char* chosen = std::getenv("KWIZENDOR_KILLS");
    return chosen ? std::stoi(chosen) : 200;
}

/// The folder where the children make their temporary files: a child that is killed cleans up nothing, and this goes
/// with the test.
std::string childrensTemporaries;

/// Runs the work in a child process, which has the app to itself. Gives its exit code, or -1 when it was killed.
/// With a delay, kills it then, if it is still running.
int inChild(const std::function<int()>& work, std::optional<std::chrono::microseconds> killAfter = {}) {
    const pid_t child = fork();
    if (child == 0) {
        if (!childrensTemporaries.empty())
            setenv("TMPDIR", childrensTemporaries.c_str(), 1);
        int code = 1;
        try {
            code = work();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::fflush(stderr);
        _exit(code);
    }
    int status = 0;
    if (killAfter) {
        const auto moment = std::chrono::steady_clock::now() + *killAfter;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= moment)
                kill(child, SIGKILL);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    } else {
        waitpid(child, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// What a checking child exits with.
enum Check { FINE, FINE_WITH_A_RESULT_HELD, DAMAGED_STORE, SIGNED_OUT, RESULT_LOST };

TEST(Killed, AtRandomMomentsTheStoreOpensThePlayerStaysAndNoResultIsLost) {
    const TempFolder folder;
    childrensTemporaries = folder.file("tmp");
    std::filesystem::create_directory(childrensTemporaries);
    const std::string gameFile = folder.file("game");
    // A new game each time, for the last may have come to its end, and a new guest on this device to play it.
    int gameId = 0;
    int myId = 0;
    const auto arrange = [&] {
        ASSERT_EQ(inChild([&] {
                      TestApp app({.dataFolder = folder.path()});
                      Player guest = app.signInAsGuest();
                      Player rival = app.newPlayer("");
                      const BoardGame game(guest, {&rival});
                      std::ofstream(gameFile) << game.id() << ' ' << guest.id();
                      return 0;
                  }),
                  0);
        std::ifstream(gameFile) >> gameId >> myId;
    };

    // The board's own moves, over and over, into the final round. It keeps off the challenges, which would wait for the
    // rival, and takes its time over each question, which holds its result in the store meanwhile.
    const auto play = [&] {
        TestApp app({.dataFolder = folder.path()});
        std::mt19937 thinking(static_cast<std::uint32_t>(gameId));
        const auto isChallenge = [board = Tablero::crearTablero()](int square) {
            return Tablero::obtenerCasilla(board, square) == Tablero::CASILLA_RETO;
        };
        app.open(PantallaTablero::createScene(std::to_string(gameId)));
        // Until the game is over, when no question comes any more.
        while (!app.sees(text("puntuar_juego")) && !app.showing<PantallaPrincipal>()) {
            if (app.sees(die())) {
                app.tap(die());
                const int from = Tablero::posicionValida(BDLocal::getIntForKey(fmt::format("CASILLA_{}", gameId)));
                const int roll = BDLocal::getIntForKey(fmt::format("TIRADA_{}", gameId));
                app.tap(option()[isChallenge(Tablero::posibleCasillaSuma(from, roll)) ? 1 : 0]);
            } else if (app.sees(text("aceptar"))) {
                app.tap(text("aceptar"));
            } else {
                awaitQuestion(app);
                app.advance(engine::Seconds(std::uniform_real_distribution(0.0, 10.0)(thinking)));
                answer(app, true);
            }
        }
        return 0;
    };
    const auto check = [&] {
        TestApp app({.dataFolder = folder.path()});
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path().filename().string().find(".damaged") != std::string::npos)
                return DAMAGED_STORE;
        if (Jugador::id() != myId || BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN).empty())
            return SIGNED_OUT;
        const engine::Value stored = fromJson(BDLocal::getStringForKey(BDLocal::HAY_PETICION));
        app.open(PantallaPrincipal::createScene(false));
        if (stored.isNull())
            return FINE;
        const auto posts = app.network().sent(stored["accion"].asText());
        const bool accepted = std::ranges::find(posts, stored) != posts.end() &&
                              app.network().lastAnswer(stored["accion"].asText())["correcto"] == "true";
        return accepted && BDLocal::getStringForKey(BDLocal::HAY_PETICION).empty() ? FINE_WITH_A_RESULT_HELD
                                                                                   : RESULT_LOST;
    };

    std::mt19937 random(7);
    int held = 0;
    for (int death = 0; death < deaths(); ++death) {
        ASSERT_NO_FATAL_FAILURE(arrange());
        const std::chrono::microseconds moment(std::uniform_int_distribution(0, 120'000)(random));
        inChild(play, moment);
        const int found = inChild(check);
        ASSERT_TRUE(found == FINE || found == FINE_WITH_A_RESULT_HELD)
            << "after death " << death << " at " << moment.count() << " µs: " << found;
        held += found == FINE_WITH_A_RESULT_HELD ? 1 : 0;
    }
    // Else the deaths fell where there was nothing to lose.
    EXPECT_GT(held, 0);
    fmt::print("{} of {} deaths left a result to send\n", held, deaths());
}

} // namespace
} // namespace kwizendor
