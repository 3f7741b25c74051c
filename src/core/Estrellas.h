#pragma once

// The stars that a player of the board game holds, one for each category.

#include "core/Constantes.h"

#include <array>
#include <vector>

namespace kwizendor {

/// Element i is non-zero when the star of category i + 1 is held. Seven elements, or none.
using Estrellas = std::vector<int>;

/// The categories as they follow one another around the board and around a flower.
inline constexpr std::array ORDEN_CATEGORIAS{1, 6, 2, 4, 5, 3, 7};

/// False for a category that the list does not have.
inline bool tieneEstrella(const Estrellas& estrellas, int categoria) {
    return categoria >= 1 && categoria <= std::ssize(estrellas) && estrellas[categoria - 1] != 0;
}

/// Gives or takes a star. An unknown category changes nothing.
inline void cambiarEstrella(Estrellas& estrellas, int categoria, bool laTiene) {
    if (categoria < 1 || categoria > Constantes::NUM_CATEGORIAS)
        return;
    estrellas.resize(Constantes::NUM_CATEGORIAS);
    estrellas[categoria - 1] = laTiene ? 1 : 0;
}

} // namespace kwizendor
