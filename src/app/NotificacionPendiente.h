#pragma once

// A desktop gets no push notifications, so its platform layer asks the game server for the one that is waiting.

#include "engine/Value.h"

#include <functional>

namespace kwizendor {

/// Always answers: with the notification's members, or with null when there is none or the server is out of reach.
void buscarNotificacionPendiente(std::function<void(engine::Value)> responder);

} // namespace kwizendor
