#pragma once

// A desktop gets no push notifications, so its platform layer asks the game server now and then for the player's new
// notices, which the game puts into words.

#include "bridge/DesktopHost.h"

#include <functional>
#include <string>
#include <vector>

namespace kwizendor {

/// Tells the server which notices the game has safely and always answers: with a list of notification payloads,
/// each with its "ID_AVISO", "titulo" and "texto" (without words for what the screen already shows), or with null when
/// nobody has signed in, the server is out of reach or the player who asked has gone.
void buscarAvisosNuevos(const std::vector<std::string>& recibidos, std::function<void(engine::Value)> responder);

/// As the settings screen left them, for the platform layer, which hears of them only as they change.
bridge::DesktopHost::Preferences preferenciasDeAvisos();

} // namespace kwizendor
