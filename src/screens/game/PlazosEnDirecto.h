#pragma once

// How long a live duel, and a live rematch waiting in its room, wait for a rival or for a lost link, each under the
// name of the action that waits, so that either can stop it.

#include "engine/Clock.h"

#include <string_view>

namespace kwizendor {

struct Plazo {
    std::string_view clave;
    engine::Seconds duracion;
};

inline constexpr Plazo ESPERAR_CONTRARIO{"timeout", engine::Seconds(15)};
inline constexpr Plazo RECONECTAR{"conectarRoom", engine::Seconds(1)};
inline constexpr Plazo RENDIRSE{"timeoutReconectar", engine::Seconds(10)};

} // namespace kwizendor
