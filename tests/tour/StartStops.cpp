/*
 * Registers the stops that need no signed-in player: the splash, the tutorials, the entry screen
 * with its forms, and the wildcards. Most open a scene directly, and the forms build on one
 * another, from openEntry through openForm to the recovery stop.
 */
#include "screens/game/PantallaComodines.h"
#include "screens/game/PantallaTutoJuegos.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaTutoriales.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;

// The board's picture depends on the theme, so the one to tap is chosen when the stop runs.
void openEntry(TestApp& app) {
    app.open(PantallaEntrada::createScene());
    app.tap(picture(hayTemaClaro() ? "tablero_blanco.png" : "tablero_azul.jpg"));
}

// Fields are found by position, the name first and the password second. The form is filled in but
// not sent.
void openForm(TestApp& app, const char* row) {
    openEntry(app);
    app.tap(text(row));
    app.fill(field()[0], named(LONG_NAME));
    app.fill(field()[1], Player::PASSWORD);
}

// The game's data is made inside the lambda, so nothing of the engine is created while ROUTE is
// built at start-up.
Stop modeTutorial(std::string name, int mode) {
    return {std::move(name),
            [mode](TestApp& app) { app.open(PantallaTutoJuegos::createScene(engine::make<DatosPartida>(), mode)); }};
}

// The splash needs no steps, since a freshly launched game already shows it.
const Route ROUTE{
    {"start_splash", [](TestApp&) {}},
    {"start_tutorial_1",
     [](TestApp& app) { app.open(PantallaTutoriales::createScene(PantallaTutoriales::Version::Corta)); }},
    {"start_tutorial_2",
     [](TestApp& app) {
         app.open(PantallaTutoriales::createScene(PantallaTutoriales::Version::Corta));
         app.tap(picture("bt_cancel.png"));
     }},
    modeTutorial("start_tutorial_board", Constantes::PARAM_MODO_PARTIDA_DUELO),
    modeTutorial("start_tutorial_grid", Constantes::PARAM_MODO_PARTIDA_TRES_RAYA),
    modeTutorial("start_tutorial_duel", Constantes::PARAM_MODO_PARTIDA_DUELO_PREG),
    {"start_entry", openEntry},
    {"start_login", [](TestApp& app) { openForm(app, "texto_acceder"); }},
    {"start_sign_up", [](TestApp& app) { openForm(app, "texto_crear"); }},
    {"start_recovery",
     [](TestApp& app) {
         openForm(app, "texto_acceder");
         app.tap(text("recupera"));
     }},
    {"start_wildcards",
     [](TestApp& app) {
         // Added before the scene is created, so that the screen opens with them counted.
         Jugador::sumarComodines(128);
         app.open(PantallaComodines::createScene());
     }},
};

} // namespace
} // namespace tour
