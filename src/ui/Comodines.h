#pragma once

// The three wildcards, as the question, the gifts and the screen of the pool show them.

#include "ui/Maqueta.h"

#include <array>

namespace kwizendor {

/// What the daily gift and a watched video each add to the pool.
inline constexpr int COMODINES_POR_REGALO = 3;
/// Where each stands on the grid.
inline constexpr std::array X_COMODINES{100.F, 240.F, 380.F};

/// `indice` counts from 0.
std::string imagenDeComodin(std::size_t indice, bool marcado);
/// The three wildcards side by side, at that height of the grid.
void ponerComodines(Node& padre, float y);
/// The text of that key, with the size of the pool in it.
std::string textoConComodines(std::string_view clave);

} // namespace kwizendor
