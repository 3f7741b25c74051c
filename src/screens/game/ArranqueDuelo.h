#pragma once

// The start of a live duel, for any screen that waits for one. The second player in the room announces itself; the
// room's creator, the master, fetches the duel and sends it over; and both devices open it. A wait that comes to
// nothing is closed, with its overlays and its room. Subclasses add the ways of finding the room.

#include "core/Amigo.h"
#include "net/ErrorPeticion.h"
#include "net/PartidaDueloReal.h"
#include "realtime/Suscripcion.h"
#include "ui/Navegacion.h"

namespace kwizendor {

class Alertas;

class ArranqueDuelo {
public:
    /// It is a member of that screen.
    explicit ArranqueDuelo(Alertas& pantalla) : pantalla_(pantalla) {}

    virtual ~ArranqueDuelo() = default;
    ArranqueDuelo(const ArranqueDuelo&) = delete;
    ArranqueDuelo& operator=(const ArranqueDuelo&) = delete;

    /// Waits in a room addressed to the friend, whom the server notifies. The overlay comes once the room is there.
    void invitar(const Amigo& amigo, const std::string& idioma);
    /// Gives up the wait without a word.
    void cancelar();

    /// The request for a new duel's questions.
    static std::string peticionDeDuelo(const Amigo& rival, std::string_view idioma, int tipo);
    /// Makes the server's answer a duel that this device runs and reports.
    static PartidaDueloReal comoMaster(PartidaDueloReal duelo);

protected:
    /// Takes over the connection's callbacks. With `idRival`, nobody else is accepted as the second player.
    void escuchar(int idRival = 0);
    /// Runs `seguir` once the client is in the lobby, connecting or leaving a forgotten room first.
    void enElLobby(Accion seguir);
    /// The wait's one delayed step. It replaces the last, and ends when a player joins or the wait is over.
    void programar(engine::Seconds espera, Accion paso);
    /// The second player's step.
    void unirse();
    void onAbandonado();
    /// The other player left the room as inactive: the room is left and the wait goes on.
    virtual void onDesconectado();
    /// This device's link ended. Once in the lobby the wait stays.
    virtual void onPerdidoConexion();
    /// The master's request for the questions failed: the wait ends with the reason.
    virtual void fallarPreguntas(const ErrorPeticion& error) { fallar(error.what()); }
    void fallar(std::string_view texto, std::string_view imagen = {});

    Alertas& pantalla_;
    Suscripcion suscripcion_;
    /// Begins the log line of the connection, with a blank after it; empty for a rematch.
    std::string_view tipoDeEspera_;

private:
    bool admite(const Amigo& jugador) const;
    void onRecibeUnido(const Amigo& jugador);
    void recibirPreguntas(const PartidaDueloReal& duelo);
    void onRecibeEmpezar(const std::string& texto, int idPartida);
    void seguirEnElLobby();

    int idRival_ = 0;
    Accion pasoAplazado_;
    /// Held while the questions are on their way; their answer counts only as long as it is.
    std::shared_ptr<bool> peticionEnCurso_;
};

} // namespace kwizendor
