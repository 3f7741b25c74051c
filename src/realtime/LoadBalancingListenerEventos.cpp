// The events that the two devices of a live duel exchange.

#include "core/MensajesPlataforma.h"
#include "engine/Log.h"
#include "realtime/LoadBalancingListener.h"

#include <algorithm>

namespace kwizendor {
namespace {

/// The keys of an event's content.
enum Clave : std::int32_t {
    // These numbers travel as the payload's keys, so both devices must give them the same meaning;
    // 7 is not in use.
    ID_USUARIO = 1,
    NOMBRE = 2,
    ID_FB = 3,
    DATOS = 4,
    CAMBIO_TURNO = 5,
    REVANCHA = 6,
    PUNTOS = 8,
    ID_PARTIDA = 9,
    RONDA = 10,
    RESPUESTA = 11,
    CORRECTA = 12,
};

// Builds log text such as "{}" for an event without content. Each entry shows its key and type,
// and its value too unless the event starts a duel.
std::string describirContenido(const rooms::Event& evento) {
    std::string texto;
    for (const auto& [clave, valor] : evento.payload) {
        texto += fmt::format("{}{}: {}", texto.empty() ? "" : ", ", clave, rooms::typeName(valor));
        // The text of the duel holds the right answers.
        if (evento.code != EVENTO_EMPEZAR)
            texto += " " + rooms::toText(valor);
    }
    return "{" + texto + "}";
}

} // namespace

void LoadBalancingListener::mandarUnido(int idUsuario, const std::string& nombre, const std::string& idFb) {
    engine::log("mandarUnido");
    // Stays set until `tomarUnido` takes it, the room is abandoned or another room is entered.
    unido_ = true;
    client->raise({.code = EVENTO_UNIDO, .payload = {{ID_USUARIO, idUsuario}, {NOMBRE, nombre}, {ID_FB, idFb}}});
}

// Logs only its own name, because the duel's text would put the right answers in the log.
void LoadBalancingListener::mandarEmpezar(const std::string& partidaJson, int idPartida) {
    engine::log("mandarEmpezar");
    client->raise({.code = EVENTO_EMPEZAR, .payload = {{DATOS, partidaJson}, {ID_PARTIDA, idPartida}}});
}

void LoadBalancingListener::mandarEmpezarRonda() {
    engine::log("mandarEmpezarRonda");
    // Round starts, moves, rematches and answers are sent as `cached`; joining, starting the duel,
    // rejoin and ping are not.
    client->raise({.code = EVENTO_EMPEZAR_RONDA, .cached = true});
}

void LoadBalancingListener::mandarMovimiento(const std::string& datos, int puntos, bool cambioTurno) {
    engine::log("mandarMovimiento {}", datos);
    client->raise({.code = EVENTO_MOVIMIENTO,
                   .payload = {{DATOS, datos}, {PUNTOS, puntos}, {CAMBIO_TURNO, cambioTurno}},
                   .cached = true});
}

void LoadBalancingListener::mandarRevancha(bool revancha) {
    engine::log("mandarRevancha {:d}", revancha);
    client->raise({.code = EVENTO_REVANCHA, .payload = {{REVANCHA, revancha}}, .cached = true});
}

// Reaches the opponent's screen as `onRejoin` with true. It is also the automatic reply to a ping.
void LoadBalancingListener::mandarRejoin() {
    engine::log("mandarRejoin");
    client->raise({.code = EVENTO_REJOIN});
}

// Asks whether the opponent is there: the other device answers from `atenderEvento` with
// `mandarRejoin`, and that comes back here as `onRejoin` with true.
void LoadBalancingListener::mandarPing() {
    engine::log("mandarPing");
    client->raise({.code = EVENTO_PING});
}

void LoadBalancingListener::mandarRespuestaPregunta(int ronda, int respuesta, bool correcta) {
    engine::log("mandarRespuestaPregunta {} {} {:d}", ronda, respuesta, correcta);
    client->raise({.code = EVENTO_RESPUESTA_PREGUNTA,
                   .payload = {{RONDA, ronda}, {RESPUESTA, respuesta}, {CORRECTA, correcta}},
                   .cached = true});
}

// Looks the player up by number in the current room's list; the number is not an index, and a
// player who is not listed gives 0.
std::int64_t LoadBalancingListener::cuentaDe(int playerNr) const {
    const std::vector<rooms::Player>& jugadores = client->room().players;
    const auto jugador = std::ranges::find(jugadores, playerNr, &rooms::Player::number);
    return jugador == jugadores.end() ? 0 : jugador->account;
}

void LoadBalancingListener::customEventAction(int playerNr, const rooms::Event& evento) {
    engine::log("nombre jugador {}", client->room().playerName(playerNr));
    engine::log("customEventAction playerNr {} eventCode {}", playerNr, evento.code);
    engine::log("eventContent {}", describirContenido(evento));
    atenderEvento(playerNr, evento);
    // Runs after the event has been handled, whatever the outcome: an event that was turned down
    // or has an unknown code is forgotten as well.
    client->forget(evento.code);
}

void LoadBalancingListener::atenderEvento(int playerNr, const rooms::Event& evento) {
    // These three read one entry of the content each, by key and expected type, and keep the cases
    // below short.
    const auto entero = [&](Clave clave) { return rooms::valueOf<int>(evento.payload, clave); };
    const auto texto = [&](Clave clave) { return rooms::valueOf<std::string>(evento.payload, clave); };
    const auto logico = [&](Clave clave) { return rooms::valueOf<bool>(evento.payload, clave); };

    // There is no default case, so a code outside `CodigoEvento` has no effect here.
    switch (evento.code) {
    case EVENTO_UNIDO:
        // Anyone can say any account's number; the relay knows which one the sender has proven.
        if (cuentaDe(playerNr) != entero(ID_USUARIO)) {
            // The screen is not told of a rejected announcement. For example, a sender proven as
            // account 12 who announces 57 ends here, and `onRecibeUnido` does not run.
            engine::log("unido rechazado: {} no es la cuenta del jugador {}", entero(ID_USUARIO), playerNr);
            return;
        }
        return avisar(onRecibeUnido, entero(ID_USUARIO), texto(NOMBRE), texto(ID_FB));
    case EVENTO_EMPEZAR:
        return avisar(onRecibeEmepzar, texto(DATOS), entero(ID_PARTIDA));
    case EVENTO_EMPEZAR_RONDA:
        return avisar(onRecibeEmpezarRonda);
    case EVENTO_MOVIMIENTO:
        // The screen handles the move first, then the device vibrates. Moves are the only event
        // that does so.
        avisar(onRecibeMovimiento, texto(DATOS), entero(PUNTOS), logico(CAMBIO_TURNO));
        return MensajesPlataforma::vibrar();
    case EVENTO_REVANCHA:
        return avisar(onRecibeRevancha, logico(REVANCHA));
    case EVENTO_REJOIN:
        return avisar(onRejoin, true);
    // Answered here without involving the screen, so a ping gets its reply whatever callbacks are
    // installed.
    case EVENTO_PING:
        return mandarRejoin();
    case EVENTO_RESPUESTA_PREGUNTA:
        engine::log("evento RespuestaPregunta {} {} {:d}", entero(RONDA), entero(RESPUESTA), logico(CORRECTA));
        return avisar(onRecibeRespuesta, entero(RONDA), entero(RESPUESTA), logico(CORRECTA));
    }
}

} // namespace kwizendor
