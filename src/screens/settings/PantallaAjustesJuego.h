#pragma once

// The player's preferences: four for the game, and those for notifications, which the platform layer is told of.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaAjustesJuego : public Alertas {
public:
    static Escena createScene();
    bool init();

private:
    void ponerPreferencias(const NodosMarco& marco);
    void ponerNotificaciones();
    /// Gives the layer that holds them.
    Node& ponerOpcionesDeNotificacion();
};

} // namespace kwizendor
