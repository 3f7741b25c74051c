/*
 * Pages through the tutorial and the picture shown before a game, and checks the pictures and the
 * screen that follows. pageThrough takes the expected pages in order and turns each with the
 * cross, so the last tap leaves the tutorial. The game pictures come from a table of modes, and
 * each mode is left once by a tap and once by the back key.
 */
#include "screens/game/PantallaDueloPreg.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/PantallaTresRaya.h"
#include "screens/game/PantallaTutoJuegos.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/settings/PantallaAjustes.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaTutoriales.h"
#include "support/Inventory.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace support;

void pageThrough(TestApp& app, const std::vector<std::string>& pages) {
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        // The page fills the screen under the cross that turns it.
        expectPictures(app, {{page, {240, 400}}, {"bt_cancel.png", {40, 764}, {1, 1}, 1}});
        app.tap(picture("bt_cancel.png"));
    }
    // The last tap starts a change of scene, which has to end before the caller asks what is
    // showing.
    app.settle();
}

TEST(Tutorial, TheShortOneEndsAtTheEntryScreen) {
    TestApp app({.locale = {engine::Language::Spanish, "ES"}});
    app.open(PantallaTutoriales::createScene(PantallaTutoriales::Version::Corta));
    pageThrough(app, {"tuto_1.jpg", "tuto_2.jpg"});
    EXPECT_TRUE(app.showing<PantallaEntrada>());
}

TEST(Tutorial, TheCompleteOneReturnsToTheSettings) {
    // French gets the pictures whose names end in _en, where Spanish above gets the plain ones.
    TestApp app({.locale = {engine::Language::French, "FR"}});
    app.signInAsGuest();
    app.open(PantallaTutoriales::createScene(PantallaTutoriales::Version::Completa));
    pageThrough(
        app, {"tuto_1_en.jpg", "tuto_2_en.jpg", "tuto_tablero_en.jpg", "tuto_tres_en.jpg", "tuto_duelo_preg_en.jpg"});
    EXPECT_TRUE(app.showing<PantallaAjustes>());
}

TEST(Tutorial, TheBackKeyOpensTheMainScreenOnlyForSomeoneSignedIn) {
    TestApp app;
    app.open(PantallaTutoriales::createScene(PantallaTutoriales::Version::Corta));
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaEntrada>());

    // The same app goes on, now with somebody signed in, and the key leads elsewhere.
    app.signInAsGuest();
    app.open(PantallaTutoriales::createScene(PantallaTutoriales::Version::Completa));
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST(Tutorial, AModesPictureCountsAsSeenAtOnceAndLeadsToTheGame) {
    struct Case {
        int mode;
        const char* flag;
        const char* picture;
        // Points at an instance of TestApp::showing, because a table can hold a function but not
        // its template argument.
        bool (TestApp::*showsGame)() const;
    };
    TestApp app;
    app.signInAsGuest();
    for (const Case& c : std::vector<Case>{
             {1, BDLocal::MOSTRAR_TUTO_TABLERO, "tuto_tablero_en.jpg", &TestApp::showing<PantallaTablero>},
             {2, BDLocal::MOSTRAR_TUTO_TRES_RAYA, "tuto_tres_en.jpg", &TestApp::showing<PantallaTresRaya>},
             {3, BDLocal::MOSTRAR_TUTO_DUELO_PREG, "tuto_duelo_preg_en.jpg", &TestApp::showing<PantallaDueloPreg>},
             {4, BDLocal::MOSTRAR_TUTO_TABLERO, "tuto_tablero_en.jpg", &TestApp::showing<PantallaTablero>},
         }) {
        SCOPED_TRACE(c.mode);
        // Modes 1 and 4 share a flag: without this reset mode 4 would find it already set by mode
        // 1.
        BDLocal::setFalseForKey(c.flag);
        app.open(PantallaTutoJuegos::createScene(engine::make<DatosPartida>(), c.mode));
        // Read before the tap: opening the picture sets the flag, not leaving it.
        EXPECT_TRUE(BDLocal::getBoolForKey(c.flag));
        expectPictures(app, {{c.picture, {240, 400}}});
        app.tap(picture(c.picture));
        EXPECT_TRUE((app.*c.showsGame)());

        app.open(PantallaTutoJuegos::createScene(engine::make<DatosPartida>(), c.mode));
        app.pressBack();
        EXPECT_TRUE((app.*c.showsGame)());
    }
}

} // namespace
} // namespace kwizendor
