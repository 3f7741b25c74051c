#pragma once

// What the popups and the screen of the wildcard pool have in common.

#include "ui/Maqueta.h"

namespace kwizendor {

/// What the daily gift and a watched video each add to the pool.
inline constexpr int COMODINES_POR_REGALO = 3;

/// The three wildcards side by side, at that height of the grid.
void ponerComodines(Node& padre, float y);
/// The text of that key, with the size of the pool in it.
std::string textoConComodines(std::string_view clave);

} // namespace kwizendor
