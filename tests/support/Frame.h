#pragma once

// The pictures that frame most screens, for a screen's table of its pictures.

#include "support/Inventory.h"

namespace support {

/// The ground, the header without the logo at z 1, and its back button at z 1, after the screen's own pictures.
inline std::vector<Pictured> framed(std::vector<Pictured> pictures, std::string header = "cabecera_sin_logo.jpg") {
    pictures.push_back({"fondo.jpg", {240, 400}});
    pictures.push_back({std::move(header), {240, 764}, {1, 1}, 1});
    pictures.push_back({"bt_atras.png", {40, 764}, {1, 1}, 1});
    return pictures;
}

} // namespace support
