#pragma once

// The game on a desktop: its window, the engine's services and, when it is played alone, its server.

#include "app/Opciones.h"

namespace kwizendor {

/// Returns when the window is closed. Throws `std::runtime_error`, with a line fit to show, when it cannot start.
void jugar(const Opciones& opciones);

} // namespace kwizendor
