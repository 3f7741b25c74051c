#pragma once

// The wedges of a player's flower. Each is a frame of "img_tablero.plist" as wide as the screen, with its petal near
// one end.

#include "core/Estrellas.h"

#include <fmt/core.h>

#include <string>

namespace kwizendor {

/// The pictures of the stars held. Those of the suffix "_2" have their petal at the right.
inline std::vector<std::string> gajosDe(const Estrellas& estrellas, std::string_view sufijo = "") {
    std::vector<std::string> gajos;
    for (std::size_t lugar = 0; lugar < ORDEN_CATEGORIAS.size(); ++lugar)
        if (tieneEstrella(estrellas, ORDEN_CATEGORIAS.at(lugar)))
            gajos.push_back(fmt::format("gajo{}{}.png", lugar + 1, sufijo));
    return gajos;
}

} // namespace kwizendor
