// The game on a disk that fails it: full, or holding a damaged settings file. The player hears of it in a window of
// the desktop, once, and what the game held in memory meanwhile reaches the disk as soon as it has room.

#include "core/BDLocal.h"
#include "engine/Files.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/Tablero.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaEntrada.h"
#include "support/BoardGame.h"
#include "support/FullDisk.h"
#include "support/Json.h"
#include "support/Quiz.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"
#include "ui/Jugador.h"

#include <gmock/gmock.h>

namespace kwizendor {
namespace {

using namespace support;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* GUEST_WARNING = "if the game closes now, your account is lost";

struct Disk : testing::Test {
    std::string settingsFile() const { return folder.file("settings.db"); }

    // The disk outlives the game's store, which opened its file through it.
    FullDisk disk{"settings.db"};
    TempFolder folder;
};

TEST_F(Disk, AGuestWhoseDiskIsFullIsToldOnceAndKeepsTheAccountOnceTheDiskHasRoom) {
    disk.fill();
    TestApp app({.dataFolder = folder.path()});
    // The first run's settings cannot be saved, before anyone has signed in.
    const auto cannotSave = HasSubstr("Kwizendor cannot save to " + settingsFile() + " (database or disk is full)");
    EXPECT_THAT(app.desktopMessages(), ElementsAre(AllOf(cannotSave, Not(HasSubstr(GUEST_WARNING)))));

    app.open(PantallaEntrada::createScene());
    app.tap(text("texto_invitado"));
    app.advanceUntil([&] { return app.showing<PantallaPrincipal>(); });
    const int guest = Jugador::id();
    ASSERT_GE(guest, 1);
    // Now there is an account to lose, and the player hears so once, however much the game writes.
    app.advance(2s);
    EXPECT_THAT(app.desktopMessages(),
                ElementsAre(Not(HasSubstr(GUEST_WARNING)), AllOf(cannotSave, HasSubstr(GUEST_WARNING))));

    disk.free();
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
    // Full again, the store cannot save anything more, at its end neither: what it holds was saved by that one write.
    disk.fill();
    app.restart();
    EXPECT_EQ(Jugador::id(), guest);
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO));
    EXPECT_FALSE(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN).empty());
    disk.free();
}

TEST_F(Disk, ATurnHeldInMemoryWhileTheDiskWasFullReachesTheServerAfterARestart) {
    TestApp app({.dataFolder = folder.path()});
    Player me = app.signInAs("ana");
    Player rival = app.newPlayer("bea");
    const BoardGame game(me, {&rival});
    app.open(PantallaTablero::createScene(std::to_string(game.id())));

    disk.fill();
    app.tap(die());
    const int from = Tablero::posicionValida(BDLocal::getIntForKey(fmt::format("CASILLA_{}", game.id())));
    const int roll = BDLocal::getIntForKey(fmt::format("TIRADA_{}", game.id()));
    // A square of a category, not a challenge, which would wait for the rival.
    const bool challenge = Tablero::obtenerCasilla(Tablero::crearTablero(), Tablero::posibleCasillaSuma(from, roll)) ==
                           Tablero::CASILLA_RETO;
    app.tap(option()[challenge ? 1 : 0]);
    awaitQuestion(app);
    EXPECT_THAT(app.desktopMessages(), ElementsAre(Not(HasSubstr(GUEST_WARNING))));

    // The result as it stands, with the question not yet answered, is in memory alone. Whatever the game writes next
    // saves it, once the disk has room.
    const engine::Value held = fromJson(BDLocal::getStringForKey(BDLocal::HAY_PETICION));
    ASSERT_FALSE(held.isNull());
    disk.free();
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
    disk.fill();
    const std::size_t postsBefore = app.network().sent(held["accion"].asText()).size();
    app.restart();
    app.advanceUntil([&] { return app.showing<PantallaPrincipal>(); });
    app.settle();

    const auto posts = app.network().sent(held["accion"].asText());
    ASSERT_GT(posts.size(), postsBefore);
    EXPECT_EQ(posts.back(), held);
    EXPECT_EQ(app.network().lastAnswer(held["accion"].asText())["correcto"], "true");
    disk.free();
}

TEST_F(Disk, ADamagedSettingsFileIsNamedInAWindowAtTheFirstFrame) {
    ASSERT_TRUE(engine::Files::write(settingsFile(), "This was never a database."));
    TestApp app({.dataFolder = folder.path()});
    EXPECT_THAT(app.desktopMessages(), ElementsAre(AllOf(HasSubstr("The settings file was damaged"),
                                                         HasSubstr(settingsFile() + ".damaged."))));
    app.restart();
    EXPECT_EQ(app.desktopMessages().size(), 1U);
}

} // namespace
} // namespace kwizendor
