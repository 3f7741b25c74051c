#pragma once

// The invited player's half of a live duel: finds the room that a friend has addressed to this player, and asks.

#include "screens/game/ArranqueDuelo.h"

namespace kwizendor {

class InvitacionDuelo : public ArranqueDuelo {
public:
    /// Opens the screen's confirmation with that text, which leads to `aceptar` or `cancelar`.
    using Confirmar = std::function<void(const std::string& texto)>;

    /// Failed requests for a duel's questions are counted in `fallos`, the screen's counter of failed loads.
    InvitacionDuelo(Alertas& pantalla, int& fallos) : ArranqueDuelo(pantalla), fallos_(fallos) {}

    /// Also sees to a search or an invitation that another screen has left running.
    void atender(Confirmar confirmar);
    /// Under the loading overlay. Nothing is said when there is no invitation.
    void buscar();
    void aceptar();

private:
    void buscarSala();
    /// Waits until nothing else is in front of the screen.
    void preguntar(const std::string& anfitrion);
    /// The room and the wait stay; the player is told from the 21st failure on.
    void fallarPreguntas(const ErrorPeticion& error) override;

    Confirmar confirmar_;
    int& fallos_;
};

} // namespace kwizendor
