#pragma once

// The push notification that the platform layer may be holding for the game.

#include "engine/Node.h"
#include "engine/Value.h"

namespace kwizendor {

/// Asks for it. `recibir` gets a map, or any other value when none is pending.
void pedirNotificacion(engine::Node& destino, std::string grupo, std::function<void(const engine::Value&)> recibir);
/// Opens the screen that the map names.
void seguirNotificacion(const engine::Value& notificacion);

} // namespace kwizendor
