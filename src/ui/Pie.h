#pragma once

// The band at the foot of a screen with a list. The rows scroll out of sight at its edge, and a banner, where the
// platform has one, lies on it.

#include "ui/Maqueta.h"

namespace kwizendor {

/// The grid height at which the band ends and the lists begin.
inline constexpr float ALTO_PIE = 90;

/// It is placed by the middle of its upper edge.
inline Sprite& ponerPie(Node& padre) {
    Sprite& pie = ponerImagen(padre, conTema("pie.png"), {CENTRO.x, ALTO_PIE});
    pie.setAnchor({0.5F, 1});
    return pie;
}

} // namespace kwizendor
