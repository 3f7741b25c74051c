/*
 * Registers the stops that show a popup or the chat over the main screen. Most go through popup,
 * which signs in, prepares the player and calls one method of the current screen, taken as an
 * Alertas. The chat stops first create a second player and store messages from both sides through
 * requests, so that the conversation is there when the chat opens.
 */
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;

/// A popup over the main screen.
Stop popup(std::string name, std::function<void(Alertas&)> show) {
    // The wildcards are added after signing in, so that they go to this player, and the calendar
    // moves a day on before the popup is asked for. show gets only the screen, so a stop that must
    // tap afterwards, such as popup_wildcards, is written out in full.
    return {std::move(name), [show = std::move(show)](TestApp& app) {
                app.signInAs(named(LONG_NAME));
                Jugador::sumarComodines(128);
                app.skipCalendar(24h);
                show(*app.screen<Alertas>());
                app.advance(0.5s);
            }};
}

void openChat(TestApp& app, bool friends) {
    Player me = app.signInAs(named(LONG_NAME));
    Player other = app.newPlayer(named(OTHER_LONG_NAME));
    // Each player asks for the other, so the tie is made from both sides; without this block the
    // two are strangers who still exchange messages.
    if (friends) {
        me.ask("nuevo_amigo", {{"idNuevoAmigo", other.id()}});
        other.ask("nuevo_amigo", {{"idNuevoAmigo", me.id()}});
    }
    // Stores the rival's message first and then the player's, so three calls give six messages by
    // turns, the last one the player's. They range from a few words to sentences far longer than a
    // line.
    const auto exchange = [&](const char* theirs, const char* mine) {
        other.ask("guardar_chat_nuevo", {{"idAmigo", me.id()}, {"texto", theirs}});
        me.ask("guardar_chat_nuevo", {{"idAmigo", other.id()}, {"texto", mine}});
    };
    exchange("¿Qué tal?", "WOW, WHAT A MOVE");
    exchange("WOOOW MAMMA!!!", "Très bien, et toi ? On rejoue ce soir ?");
    exchange("Die letzte Frage über Flüsse war wirklich gemein, die wusste doch niemand!",
             "I only knew it because my grandmother used to live right next to that river when she was young, honest.");
    app.screen<Alertas>()->mostrarChat(other.id(), 0);
    app.settle();
}

// A method without parameters can be passed as a pointer, which std::function calls on the screen
// it is given; one that takes arguments needs a lambda, as a pointer carries no defaults.
const Route ROUTE{
    popup("popup_alert", [](Alertas& screen) { screen.mostrarAlerta("error_fb"); }),
    popup("popup_alert_picture", [](Alertas& screen) { screen.mostrarAlerta("ERROR_CONEXION"); }),
    popup("popup_confirmation",
          [](Alertas& screen) {
              screen.mostrarAlertaConfirmacion(Utilidades::obtenerCadenaIdioma("volver_jugar", named(OTHER_LONG_NAME)),
                                               "alerta_nueva_partida.png");
          }),
    popup("popup_loading", &Alertas::mostrarCargando),
    popup("popup_waiting", [](Alertas& screen) { screen.mostrarAlertaLobby("", ""); }),
    popup("popup_no_connection", [](Alertas& screen) { screen.mostrarAlertaConexion("usuario_perdido_conexion"); }),
    popup("popup_rate", &Alertas::mostrarAlertaPuntuar),
    popup("popup_update", [](Alertas& screen) { screen.mostrarAlertaActualizar(7); }),
    popup("popup_daily_gift", &Alertas::mostrarAlertaPopupComodinesRegaloDiario),
    {"popup_wildcards",
     [](TestApp& app) {
         app.signInAs(named(LONG_NAME));
         Jugador::sumarComodines(128);
         app.screen<Alertas>()->mostrarAlertaPopupComodines();
         app.tap(picture("power_02.png"));
     }},
    {"popup_chat", [](TestApp& app) { openChat(app, true); }},
    {"popup_chat_strangers", [](TestApp& app) { openChat(app, false); }},
    {"popup_chat_emoji",
     [](TestApp& app) {
         // These names skip named, so their emoji stay even in the tour of the widest names.
         Player me = app.signInAs("Ana 🌻");
         Player other = app.newPlayer("Lu 🎉");
         me.ask("nuevo_amigo", {{"idNuevoAmigo", other.id()}});
         other.ask("nuevo_amigo", {{"idNuevoAmigo", me.id()}});
         other.ask("guardar_chat_nuevo", {{"idAmigo", me.id()}, {"texto", "Revancha? 😀🔥"}});
         me.ask("guardar_chat_nuevo", {{"idAmigo", other.id()}, {"texto", "Claro 👍🏽 a las 8 🕗"}});
         app.screen<Alertas>()->mostrarChat(other.id(), 0);
         app.settle();
         // Typed but not sent, so the emoji are seen in the field as well as in the messages.
         app.fill(field(), "Allá voy 🚀❤️");
     }},
    {"popup_chat_report",
     [](TestApp& app) {
         openChat(app, true);
         app.tap(picture("chat_molestar.png"));
     }},
};

} // namespace
} // namespace tour
