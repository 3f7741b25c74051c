// Creating, finding and leaving the room of a live duel.

#include "core/BDLocal.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "realtime/LoadBalancingListener.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kwizendor {
namespace {

// The number of players at which a room is closed to others and the duel can begin.
constexpr std::size_t JUGADORES_POR_SALA = 2;
// Passed to the random generator as the limit for the number that ends a room's name.
constexpr int SUFIJOS_DE_SALA = 1000;
/// A player who drops may come back for as long as the room lasts.
constexpr std::chrono::milliseconds VIDA_JUGADOR_INACTIVO{std::numeric_limits<std::int32_t>::max()};
// Far shorter than the seat's lifetime above, which at 2,147,483,647 ms comes to almost 25 days.
constexpr std::chrono::milliseconds VIDA_SALA_VACIA{5000};

/// ASCII letters only, so that both devices get the same bytes whatever their locale.
std::string enMinusculas(std::string texto) {
    // Bytes outside A to Z stay as they are, so "JOSÉ" becomes "josÉ". Names must pass through
    // here on both sides of a comparison, or they will not match.
    for (char& letra : texto) {
        if (letra >= 'A' && letra <= 'Z')
            letra = static_cast<char>(letra - 'A' + 'a');
    }
    return texto;
}

// The separator is empty for the first player and ";" from then on: "Ana" and "Luis" give
// "Ana;Luis", "Ana" alone gives "Ana", and an empty room gives an empty text.
std::string nombresDe(const rooms::Room& sala) {
    std::string nombres;
    for (const char* separador = ""; const rooms::Player& jugador : sala.players)
        nombres += std::exchange(separador, ";") + jugador.name;
    return nombres;
}

std::string miNombre() {
    return BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO);
}

} // namespace

// The two flags decide name and addressee. For "Ana", an open room may be called "ana-417" and has
// no addressee, while an addressed one may also be called "ana-417" but seats only "ana". With
// `nombreExacto`, a room for "Partida57" and rival "Luis" that is not open is called "partida57"
// and seats only "luis".
void LoadBalancingListener::createRoom(const std::string& nombre, bool abierta, bool nombreExacto, int modo,
                                       const std::string& idioma, const std::string& rival) {
    // Takes the stored name again, so the room is created under the current one even if it has
    // changed since `connect`.
    client->setPlayerName(miNombre());
    const std::string minusculas = enMinusculas(nombre);
    // The random ending lets several rooms for the same name exist side by side. An exact name
    // goes without it, because the other device has to be able to work the name out.
    const std::string sala =
        nombreExacto ? minusculas : fmt::format("{}-{}", minusculas, engine::random().below(SUFIJOS_DE_SALA));
    if (!abierta)
        engine::log("crea partida para {}", minusculas);

    // An addressed room publishes the name without its random ending, since `joinRandomRoom`
    // searches for the plain lower-case name and could not know the number.
    const rooms::Properties propiedades = {
        {PROPIEDAD_NOMBRE, abierta ? sala : minusculas},
        {PROPIEDAD_TIPO, abierta ? SALA_ABIERTA : SALA_DIRIGIDA},
        {PROPIEDAD_TIPO_PARTIDA, modo},
        {PROPIEDAD_IDIOMA, idioma},
    };
    // A room addressed to a player seats nobody else; one named after a match is found by its name alone, and
    // seats only that match's other player.
    const std::string para = abierta ? "" : enMinusculas(nombreExacto ? rival : nombre);
    // The listed properties are the four that `joinRandomRoom` can filter by; a property added to
    // that filter has to be listed here too.
    client->create(sala, {.properties = propiedades,
                          .listed = {PROPIEDAD_NOMBRE, PROPIEDAD_TIPO, PROPIEDAD_TIPO_PARTIDA, PROPIEDAD_IDIOMA},
                          .seatLifetime = VIDA_JUGADOR_INACTIVO,
                          .emptyLifetime = VIDA_SALA_VACIA,
                          .addressee = para});
    engine::log("Creating room {}  {} {}", sala, modo, idioma);
}

// Builds a filter that mirrors the properties set by `createRoom`. Mode and type are in it every
// time, the language and the name only when they apply.
void LoadBalancingListener::joinRandomRoom(bool abierta, const std::string& nombre, int modo,
                                           const std::string& idioma) {
    engine::log("Joining Random Room {} {}", modo, idioma);
    rooms::Properties filtro = {{PROPIEDAD_TIPO_PARTIDA, modo},
                                {PROPIEDAD_TIPO, abierta ? SALA_ABIERTA : SALA_DIRIGIDA}};
    // The property is left out rather than set to an empty text, which would ask for rooms whose
    // language is empty.
    if (!idioma.empty())
        filtro[PROPIEDAD_IDIOMA] = idioma;
    // An open search ignores `nombre`; an addressed one looks for rooms meant for that player.
    if (!abierta) {
        const std::string minusculas = enMinusculas(nombre);
        filtro[PROPIEDAD_NOMBRE] = minusculas;
        engine::log("busca partida para {}", minusculas);
    }
    client->joinRandom(std::move(filtro));
}

void LoadBalancingListener::joinRoom(const std::string& sala) {
    engine::log("Joining Room: {}", sala);
    client->join(sala);
}

void LoadBalancingListener::joinSavedRoom(const std::string& sala) {
    client->join(sala);
    engine::log("No saved room for id {}", sala);
}

// Does not touch `unido_`, unlike `abandonRoom`; entering a room again clears it.
void LoadBalancingListener::suspendRoom() {
    engine::log("Suspending");
    client->leave(/*keepSeat=*/true);
}

void LoadBalancingListener::abandonRoom() {
    engine::log("Abandoning");
    // Cleared at once, without waiting for the answer to the request, so that a late start event
    // is no longer expected.
    unido_ = false;
    client->leave();
}

// Needs the players in ascending order of number, as the binary search relies on it. With players
// 1 and 2, 1 is followed by 2, and 2 wraps round to 1. A player alone is followed by themselves,
// and an empty room gives the number back.
int LoadBalancingListener::getNextPlayer(int playerNr) const {
    const std::vector<rooms::Player>& jugadores = client->room().players;
    if (jugadores.empty())
        return playerNr;
    const auto siguiente = std::ranges::upper_bound(jugadores, playerNr, {}, &rooms::Player::number);
    return siguiente == jugadores.end() ? jugadores.front().number : siguiente->number;
}

std::string LoadBalancingListener::idiomaSala() const {
    return rooms::valueOf<std::string>(client->room().properties, PROPIEDAD_IDIOMA);
}

int LoadBalancingListener::tipoSala() const {
    return rooms::valueOf<int>(client->room().properties, PROPIEDAD_TIPO);
}

bool LoadBalancingListener::salaAdmiteA(const std::string& nombre) const {
    // The name is checked only in an addressed room; it is lower-cased just as `createRoom` did
    // before publishing it.
    return tipoSala() != SALA_DIRIGIDA ||
           rooms::valueOf<std::string>(client->room().properties, PROPIEDAD_NOMBRE) == enMinusculas(nombre);
}

// Sends each kind of entry to its own handler; joining by name and coming back to a kept seat
// share one.
void LoadBalancingListener::onEntry(rooms::Entry entrada, Result resultado) {
    switch (entrada) {
    case rooms::Entry::Create:
        return createRoomReturn(resultado);
    case rooms::Entry::JoinRandom:
        return joinRandomRoomReturn(resultado);
    case rooms::Entry::Join:
    case rooms::Entry::Rejoin:
        return joinRoomReturn(resultado);
    }
}

void LoadBalancingListener::createRoomReturn(Result resultado) {
    updateState();
    if (resultado == Result::Ok)
        engine::log("room created");
    else
        engine::log("Warn: opCreateRoom() failed: {}", rooms::describe(resultado));
    // Even without a room the screen waits, and leaves through its own time-out.
    avisar(listenerPartidas.actual().onEsperando);
    // The screen has been told to wait before this runs, and with a failed creation there is no
    // room to set up.
    if (resultado == Result::Ok)
        afterRoomJoined(client->playerNumber());
}

void LoadBalancingListener::joinOrCreateRoomReturn(Result resultado) {
    updateState();
    if (resultado != Result::Ok)
        return;
    engine::log("room has been entered");
    afterRoomJoined(client->playerNumber());
}

// Every failure, not just the lack of a match, ends in `onNoRandom`, so the screen has one case to
// handle. On success nothing is reported here: the screen hears from `joinRoomEventAction`.
void LoadBalancingListener::joinRandomRoomReturn(Result resultado) {
    updateState();
    if (resultado == Result::Ok) {
        engine::log("game room joined");
        return afterRoomJoined(client->playerNumber());
    }
    if (resultado == Result::NoMatch)
        engine::log("no match found for random room");
    else
        engine::log("opJoinRandomRoom() failed: {}", rooms::describe(resultado));
    avisar(listenerPartidas.actual().onNoRandom);
}

// Three outcomes go three ways: a vanished room to `onEsperando`, a successful entry to the usual
// setup, and any other failure to `onRejoin` with false, which tells the screen that the room
// still exists.
void LoadBalancingListener::joinRoomReturn(Result resultado) {
    engine::log("joinRoomReturn {} - {}", rooms::code(resultado), rooms::describe(resultado));
    updateState();
    if (resultado == Result::RoomGone) {
        avisar(listenerPartidas.actual().onEsperando);
    } else if (resultado == Result::Ok) {
        engine::log("game room joined");
        afterRoomJoined(client->playerNumber());
    } else {
        engine::log("opJoinRoom() failed: {} - {}", rooms::code(resultado), rooms::describe(resultado));
        avisar(onRejoin, false);
    }
}

void LoadBalancingListener::leaveRoomReturn(Result resultado) {
    updateState();
    // Called before the result is checked and before the saved room is cleared, so a callback that
    // reads `BD_LOCAL_ID_ROOM` still finds the old value. After a failed leave that value stays.
    avisar(onAbandonadoYo);
    if (resultado != Result::Ok) {
        engine::log("opLeaveRoom() failed: {}", rooms::describe(resultado));
        return;
    }
    engine::log("game room left");
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_ROOM, "");
    engine::log("mi nombre {}", client->playerName());
}

void LoadBalancingListener::afterRoomJoined(int localPlayerNr) {
    engine::log("afterRoomJoined: localPlayerNr= {}", localPlayerNr);
    // A new room starts without an announcement, so one made in an earlier room cannot count here.
    unido_ = false;
    // The creator enters alone and leaves the room open; whoever brings it to two players hides
    // and closes it, so that no random search finds a full room.
    if (client->room().players.size() == JUGADORES_POR_SALA)
        client->setAccess(/*visible=*/false, /*open=*/false);
}

void LoadBalancingListener::joinRoomEventAction(const rooms::Player& jugador) {
    const rooms::Room& sala = client->room();
    engine::log("player {} {} joined game", jugador.number, jugador.name);
    client->setProperties({{PROPIEDAD_NAMES, nombresDe(sala)}});
    engine::log("PROPIEDADES ROOM {}", rooms::describe(sala));
    engine::log("idioma {}", idiomaSala());
    // Remembers the room by name until `leaveRoomReturn` clears it after a successful exit.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_ROOM, sala.name);

    // Tells the device that came in from the one that was waiting. When player 2 joins player 1,
    // it is true on the device of player 2, while on the other the name is the newcomer's and the
    // own number is 1, so only the newcomer gets `onEmpezarPartida`.
    const bool entroYo = jugador.name == miNombre() || client->playerNumber() == 2;
    if (sala.players.size() == JUGADORES_POR_SALA && entroYo) {
        engine::log("segundo jugador empezamos");
        avisar(listenerPartidas.actual().onEmpezarPartida, sala.playerName(1));
    } else if (jugador.number >= 2 && sala.players.size() == 1) {
        // Someone numbered 2 or higher who is alone has entered a room whose creator has gone, so
        // the search counts as having found nothing.
        avisar(listenerPartidas.actual().onNoRandom);
    }
}

void LoadBalancingListener::leaveRoomEventAction(int playerNr, bool inactivo) {
    engine::log("player {} {}", playerNr, inactivo ? "suspended game" : "abandoned game");
    // An inactive player has kept the seat and may return; otherwise the departure is final.
    avisar(inactivo ? onDesconectado : onAbandonado);
}

} // namespace kwizendor
