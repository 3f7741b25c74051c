#pragma once

// The game's side of the room service: connects, finds or creates the room of a live duel, sends the duel's events,
// and turns what the client reports into the callbacks of the screen in front. Every callback runs inside `service`.

#include "realtime/ConstantesTiempoReal.h"
#include "realtime/ListenerPartidas.h"
#include "realtime/Suscripcion.h"
#include "rooms/Client.h"

#include <utility>

namespace kwizendor {

class LoadBalancingListener final : public rooms::Listener {
public:
    // A screen installs these through its `Suscripcion`.
    Ranura<ListenerPartidas> listenerPartidas;
    /// In the lobby, in a room.
    Aviso<bool, bool> onConected;
    /// The opponent's user identifier, name and social-network identifier.
    Aviso<int, const std::string&, const std::string&> onRecibeUnido;
    /// The duel as JSON, and its identifier.
    Aviso<const std::string&, int> onRecibeEmepzar;
    /// Data, points, change of turn.
    Aviso<const std::string&, int, bool> onRecibeMovimiento;
    Aviso<bool> onRecibeRevancha;
    /// The opponent has lost the connection and may come back.
    Aviso<> onDesconectado;
    /// The opponent has left for good.
    Aviso<> onAbandonado;
    /// This device's request to leave has been answered, with any result.
    Aviso<> onAbandonadoYo;
    /// True: the opponent is there again. False: this device could not join a room that exists.
    Aviso<bool> onRejoin;
    /// This device's connection has failed or ended.
    Aviso<> onPerdidoConexion;
    Aviso<> onRecibeEmpezarRonda;
    /// Round, answer, whether it was right.
    Aviso<int, int, bool> onRecibeRespuesta;

    // The connection.
    void init(std::unique_ptr<rooms::Client> nuevo);
    void service() { client->service(); }
    rooms::Client& getClient() { return *client; }
    void connect(const std::string& nombreJugador);
    /// Disconnects if the client is in the lobby, and says whether it did.
    bool leave();
    /// Logs the client's state, and in the lobby asks for the saved games.
    void updateState();
    /// Asks the relay for the saved games, which arrive in `savedRoomList`.
    void querySavedRoomList();

    // Rooms. One that is not `abierta` is addressed to the player called `nombre`, or when it is named exactly
    // `nombre`, to the player called `rival`.
    void createRoom(const std::string& nombre, bool abierta, bool nombreExacto, int modo, const std::string& idioma,
                    const std::string& rival = {});
    /// An empty language matches any.
    void joinRandomRoom(bool abierta, const std::string& nombre, int modo, const std::string& idioma);
    void joinRoom(const std::string& sala);
    void joinSavedRoom(const std::string& sala);
    /// Leaves the room but keeps the seat.
    void suspendRoom();
    void abandonRoom();
    /// The player after that one, going round the room.
    int getNextPlayer(int playerNr) const;
    /// Properties of the current room, or of the one being left; empty and 0 when missing.
    std::string idiomaSala() const;
    int tipoSala() const;
    /// The current room is open, or addressed to the player of that name.
    bool salaAdmiteA(const std::string& nombre) const;

    // Events for the opponent.
    void mandarUnido(int idUsuario, const std::string& nombre, const std::string& idFb);
    /// True once for each `mandarUnido` in the current room: only then is a start awaited.
    bool tomarUnido() { return std::exchange(unido_, false); }
    /// The text must already be free of this device's token and identifier.
    void mandarEmpezar(const std::string& partidaJson, int idPartida);
    void mandarEmpezarRonda();
    void mandarMovimiento(const std::string& datos, int puntos, bool cambioTurno);
    void mandarRevancha(bool revancha);
    void mandarRejoin();
    void mandarPing();
    void mandarRespuestaPregunta(int ronda, int respuesta, bool correcta);

    // Reports that our relay has no occasion to make: it has no queue and no log, and one way in and out of the lobby.
    static void debugReturn(int nivel, std::string_view mensaje);
    void gotQueuedReturn() { updateState(); }
    void leaveLobbyReturn();
    void joinOrCreateRoomReturn(rooms::Result resultado);
    /// A hook for a button; it does nothing.
    static void click(int /*boton*/) {}

    /// The saved games by name, as the relay last listed them. Nothing reads them yet.
    rooms::Records savedRoomList;

private:
    using Result = rooms::Result;

    void onLobby(const std::vector<std::string>& salas) override;
    void onGreeted(Result resultado) override { connectReturn(resultado); }
    void onLinkFailed(Result error) override { connectionErrorReturn(error); }
    void onLinkClosed() override { disconnectReturn(); }
    void onCallIgnored(Result error) override { clientErrorReturn(error); }
    void onNotSent(Result aviso) override { warningReturn(aviso); }
    void onExpelled(Result error) override { serverErrorReturn(error); }
    void onEntry(rooms::Entry entrada, Result resultado) override;
    void onExit(Result resultado) override { leaveRoomReturn(resultado); }
    void onPlayerJoined(const rooms::Player& jugador) override { joinRoomEventAction(jugador); }
    void onPlayerLeft(int playerNr, bool inactivo) override { leaveRoomEventAction(playerNr, inactivo); }
    void onPropertiesChanged(const rooms::Properties&) override { onRoomPropertiesChange(); }
    void onEvent(int playerNr, const rooms::Event& evento) override { customEventAction(playerNr, evento); }
    void onAnswer(const std::string&, Result resultado, const rooms::Records& datos) override {
        webRpcReturn(resultado, datos);
    }

    void connectReturn(Result resultado);
    void connectionErrorReturn(Result error);
    void disconnectReturn();
    void clientErrorReturn(Result error);
    void warningReturn(Result aviso);
    void serverErrorReturn(Result error);
    void joinLobbyReturn();
    void onRoomListUpdate(const std::vector<std::string>& salas);
    void onRoomPropertiesChange();
    void webRpcReturn(Result resultado, const rooms::Records& datos);

    void createRoomReturn(Result resultado);
    void joinRandomRoomReturn(Result resultado);
    void joinRoomReturn(Result resultado);
    void leaveRoomReturn(Result resultado);
    void afterRoomJoined(int localPlayerNr);
    void joinRoomEventAction(const rooms::Player& jugador);
    void leaveRoomEventAction(int playerNr, bool inactivo);

    void customEventAction(int playerNr, const rooms::Event& evento);
    void atenderEvento(int playerNr, const rooms::Event& evento);
    /// The account that the relay says the player has proven; 0 for none.
    std::int64_t cuentaDe(int playerNr) const;

    std::unique_ptr<rooms::Client> client;
    bool unido_ = false;
};

} // namespace kwizendor
