#pragma once

// A desktop gets no push notifications, so its platform layer asks the game server now and then for the player's new
// notices, which the game puts into words.

#include "bridge/DesktopHost.h"

#include <functional>

namespace kwizendor {

/// Always answers: with a list of notification payloads, each with its "titulo" and "texto", or with null when there
/// is nothing new, nobody has signed in or the server is out of reach. It leaves out what the screen already shows.
void buscarAvisosNuevos(std::function<void(engine::Value)> responder);

/// As the settings screen left them, for the platform layer, which hears of them only as they change.
bridge::DesktopHost::Preferences preferenciasDeAvisos();

} // namespace kwizendor
