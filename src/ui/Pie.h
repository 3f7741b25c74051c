#pragma once

// Where the lists of the screens that hold one begin, above the room that a banner takes.

#include "ui/Maqueta.h"

namespace kwizendor {

/// On the grid.
inline constexpr float ALTO_PIE = 90;

} // namespace kwizendor
