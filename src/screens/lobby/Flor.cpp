/*
 * Draws the empty flower and lays a petal over it for each category whose star is won. All the
 * pictures share one centre and scale, so they must change together.
 */
#include "screens/lobby/Flor.h"

#include "core/Estrellas.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

/// Each category and the colour of its petal, in drawing order.
constexpr std::pair<int, std::string_view> PETALOS[] = {{1, "azul"},  {6, "naranja"},  {2, "rosa"}, {4, "marron"},
                                                        {5, "verde"}, {3, "amarillo"}, {7, "rojo"}};

} // namespace

void ponerFlor(Node& padre, std::string_view vacia, const Estrellas& estrellas, Punto centro, float escala) {
    ponerImagen(padre, vacia, centro).setScale(escala);
    // The stem ends at the first underscore, so `vacia` must have one: "oponente_vacio.png" gives
    // "oponente", and then "oponente_azul.png".
    const std::string_view familia = vacia.substr(0, vacia.find('_'));
    for (const auto& [categoria, color] : PETALOS)
        if (tieneEstrella(estrellas, categoria))
            ponerImagen(padre, fmt::format("{}_{}.png", familia, color), centro).setScale(escala);
}

} // namespace kwizendor
