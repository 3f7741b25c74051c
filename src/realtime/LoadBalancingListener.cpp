/*
 * Keeps the link to the room service: starts and ends it, and turns the client's reports into log
 * lines and, for some of them, a callback of the screen. `init` has to run first, since `client`
 * is empty until then and the other methods use it unchecked. Many reports go through
 * `updateState`, which in the lobby also asks for the saved games; their answer arrives in
 * `webRpcReturn` and ends in `savedRoomList`.
 */
#include "realtime/LoadBalancingListener.h"

#include "core/BDLocal.h"
#include "engine/Log.h"

#include <array>

namespace kwizendor {
namespace {

/// By state number. Our client passes through only those of `rooms::State`.
constexpr std::array PeerStatesStr{
    "Uninitialized",
    "PeerCreated",
    "ConnectingToNameserver",
    "ConnectedToNameserver",
    "DisconnectingFromNameserver",
    "Connecting",
    "Connected",
    "WaitingForCustomAuthenticationNextStepCall",
    "Authenticated",
    "JoinedLobby",
    "DisconnectingFromMasterserver",
    "ConnectingToGameserver",
    "ConnectedToGameserver",
    "AuthenticatedOnGameServer",
    "Joining",
    "Joined",
    "Leaving",
    "Left",
    "DisconnectingFromGameserver",
    "ConnectingToMasterserver",
    "ConnectedComingFromGameserver",
    "AuthenticatedComingFromGameserver",
    "Disconnecting",
    "Disconnected",
};
/// Errors and warnings.
constexpr int NIVEL_DE_AVISOS = 2;
// The name of the remote call that `querySavedRoomList` makes.
constexpr const char* LISTA_PARTIDAS_GUARDADAS = "GetGameList";

} // namespace

// Takes ownership of the client; an earlier one is destroyed by the assignment, so no reference
// from `getClient` may be kept across this call.
void LoadBalancingListener::init(std::unique_ptr<rooms::Client> nuevo) {
    client = std::move(nuevo);
    updateState();
}

// Name and account are set before `connect`, so that they are in place when the link starts.
void LoadBalancingListener::connect(const std::string& nombreJugador) {
    engine::log("1 Connecting... {}", nombreJugador);
    client->setPlayerName(nombreJugador);
    // The relay learns whose link this is from the token's secret, which never leaves the device.
    const std::string token = BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN);
    // Only the part before the first dot is handed over: of "abc.def", "abc".
    client->setAccount(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO), token.substr(0, token.find('.')));
    client->connect();
}

// Outside the lobby this leaves the link as it is, and the caller learns so from the false.
bool LoadBalancingListener::leave() {
    if (!client->inLobby())
        return false;
    client->disconnect();
    return true;
}

void LoadBalancingListener::updateState() {
    const auto estado = static_cast<std::size_t>(client->state());
    if (client->inLobby())
        querySavedRoomList();
    // The state number is the position in the table, so state 9 logs "JoinedLobby". `at` throws
    // for a number past the end, so a new state needs its entry here.
    engine::log("updateState {} {}", estado, PeerStatesStr.at(estado));
}

void LoadBalancingListener::querySavedRoomList() {
    client->call(LISTA_PARTIDAS_GUARDADAS);
}

void LoadBalancingListener::webRpcReturn(Result resultado, const rooms::Records& datos) {
    // A failed call keeps the list from the last good one.
    if (resultado == Result::Ok)
        savedRoomList = datos;
}

void LoadBalancingListener::onLobby(const std::vector<std::string>& salas) {
    joinLobbyReturn();
    onRoomListUpdate(salas);
}

void LoadBalancingListener::connectReturn(Result resultado) {
    engine::log("connectReturn");
    updateState();
    if (resultado != Result::Ok) {
        engine::log("Warn: connect failed {} {}", rooms::code(resultado), rooms::describe(resultado));
        return;
    }
    engine::log("connected");
    avisar(onConected, client->inLobby(), client->inRoom());
}

void LoadBalancingListener::connectionErrorReturn(Result error) {
    engine::log("connection failed with error {}", rooms::code(error));
    avisar(onPerdidoConexion);
    updateState();
}

void LoadBalancingListener::disconnectReturn() {
    updateState();
    engine::log("disconnected");
    avisar(onPerdidoConexion);
}

void LoadBalancingListener::clientErrorReturn(Result error) {
    engine::log("received error {} from client", rooms::code(error));
    updateState();
}

void LoadBalancingListener::warningReturn(Result aviso) {
    engine::log("received warning {} from client", rooms::code(aviso));
}

void LoadBalancingListener::serverErrorReturn(Result error) {
    engine::log("received error {} from server", rooms::code(error));
    updateState();
}

void LoadBalancingListener::joinLobbyReturn() {
    engine::log("joined lobby");
    updateState();
}

void LoadBalancingListener::leaveLobbyReturn() {
    engine::log("left lobby");
    updateState();
}

void LoadBalancingListener::debugReturn(int nivel, std::string_view mensaje) {
    // Lower levels are the graver ones: 1 and 2 are logged, 3 is dropped.
    if (nivel <= NIVEL_DE_AVISOS)
        engine::log("{}", mensaje);
}

void LoadBalancingListener::onRoomListUpdate(const std::vector<std::string>& salas) {
    engine::log("onRoomListUpdate");
    for (const std::string& sala : salas)
        engine::log("Room nombre {}", sala);
}

void LoadBalancingListener::onRoomPropertiesChange() {
    engine::log("onRoomListUpdate");
}

} // namespace kwizendor
