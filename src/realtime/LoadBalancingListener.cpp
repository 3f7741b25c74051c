#include "realtime/LoadBalancingListener.h"

#include "engine/Log.h"

namespace kwizendor {
namespace {

using rooms::State;

const std::map<State, std::string_view> PeerStatesStr = {
    {State::Created, "PeerCreated"},
    {State::Connecting, "Connecting"},
    {State::InLobby, "JoinedLobby"},
    {State::Entering, "Joining"},
    {State::InRoom, "Joined"},
    {State::Leaving, "Leaving"},
    {State::Disconnecting, "Disconnecting"},
    {State::Disconnected, "Disconnected"},
};

} // namespace

void LoadBalancingListener::init(std::unique_ptr<rooms::Client> nuevo) {
    client = std::move(nuevo);
    updateState();
}

void LoadBalancingListener::connect(const std::string& nombreJugador) {
    engine::log("1 Connecting... {}", nombreJugador);
    client->setPlayerName(nombreJugador);
    client->connect();
}

bool LoadBalancingListener::leave() {
    if (!client->inLobby())
        return false;
    client->disconnect();
    return true;
}

void LoadBalancingListener::updateState() {
    engine::log("updateState {} {}", static_cast<int>(client->state()), PeerStatesStr.at(client->state()));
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

void LoadBalancingListener::onRoomListUpdate(const std::vector<std::string>& salas) {
    engine::log("onRoomListUpdate");
    for (const std::string& sala : salas)
        engine::log("Room nombre {}", sala);
}

void LoadBalancingListener::onRoomPropertiesChange() {
    engine::log("onRoomListUpdate");
}

} // namespace kwizendor
