// A server that takes every request and never answers: each screen that loads under the overlay gives up within about
// 90 s, as it does after its last resend, while every attempt keeps its whole time-out.

#include "screens/factory/PantallaFabricaMisPregLista.h"
#include "screens/game/PantallaDueloPreg.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/PantallaTresRaya.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTerminadas.h"
#include "screens/lobby/PantallaTorneo.h"
#include "screens/settings/PantallaAmigosEnemigosListado.h"
#include "screens/settings/PantallaMenu.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

using namespace support;

TEST(AgainstAStallingServer, NoScreenStaysUnderTheOverlayForMoreThanAboutNinetySeconds) {
    const std::pair<const char*, std::function<Escena()>> screens[] = {
        {"finished games", [] { return PantallaTerminadas::createScene(); }},
        {"tournament", [] { return PantallaTorneo::createScene("1"); }},
        {"board game", [] { return PantallaTablero::createScene("1"); }},
        {"three in a row", [] { return PantallaTresRaya::createScene("1"); }},
        {"duel", [] { return PantallaDueloPreg::createScene("1"); }},
        {"friends", [] { return PantallaAmigosEnemigosListado::createScene(TIPO_AMIGOS); }},
        {"own questions", [] { return PantallaFabricaMisPregLista::createScene(MIS_PREGUNTAS_APROBADAS); }},
    };
    TestApp app;
    app.signInAs("Ana");
    app.network().stall(TestNetwork::ANY);
    for (const auto& [name, scene] : screens) {
        app.open(PantallaMenu::createScene());
        const auto since = engine::clock().now();
        const Escena opened = scene();
        const auto& screen = dynamic_cast<const Alertas&>(*opened->children().back());
        cambiarEscena(opened);
        app.step();
        ASSERT_EQ(app.screen<Alertas>(), &screen) << name;
        // Some give up by leaving for the main screen, which then loads on its own.
        app.advanceUntil([&] { return app.screen<Alertas>() != &screen || !screen.hayCargando; });
        const engine::Seconds waited = engine::clock().now() - since;
        EXPECT_LT(waited.count(), 91) << name;
        EXPECT_GT(waited.count(), 59) << name << ": it gave up at once";
    }
}

} // namespace
} // namespace kwizendor
