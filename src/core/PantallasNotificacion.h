#pragma once

// The screens that a notification can open. They lie above this layer, so the app fills in the table at start-up.

#include "engine/Node.h"

#include <functional>
#include <string>

namespace kwizendor {

struct PantallasNotificacion {
    using Escena = engine::Ref<engine::Node>;
    /// Given the identifier of a game or tournament, as the notification has it.
    using EscenaPorId = std::function<Escena(const std::string& id)>;

    EscenaPorId dueloPreg;
    EscenaPorId tablero;
    EscenaPorId tresRaya;
    EscenaPorId torneo;
    std::function<Escena(bool tReal)> principal;
};

PantallasNotificacion& pantallasNotificacion();

} // namespace kwizendor
