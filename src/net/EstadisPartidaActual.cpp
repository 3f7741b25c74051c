/*
 * Reads the right and wrong answers of each category and copies single players' entries out of the
 * statistics list.
 */
#include "net/EstadisPartidaActual.h"

#include "core/Constantes.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

// Gives "aciertosCat1" for category 1; categories count from 1.
std::string nombreAciertos(int categoria) {
    return fmt::format("aciertosCat{}", categoria);
}

std::string nombreFallos(int categoria) {
    return fmt::format("fallosCat{}", categoria);
}

} // namespace

int EstadisPartidaActual::getAciertosCat(int categoria) const {
    return miembro(nombreAciertos(categoria)).numero();
}

int EstadisPartidaActual::getFallosCat(int categoria) const {
    return miembro(nombreFallos(categoria)).numero();
}

EstadisPartidaActual EstadisPartidaActual::getListaEstadisPartidaActual(int i) const {
    const ValorJson objeto = miembro("listaEstadisPartidaActual")[i];
    EstadisPartidaActual elemento;
    // The list writes as texts what the totals write as numbers.
    const auto convertir = [&](std::string_view nombre) { elemento.set(nombre, objeto[nombre].textoNumerico()); };
    // Converted while copying, so that the getters, which read with `numero()`, work alike on an
    // entry and on the totals.
    for (const char* nombre : {"idUsuario", "estrellasGanadas", "estrellasPerdidas", "retosGanados", "retosPerdidos"})
        convertir(nombre);
    for (int categoria = 1; categoria <= Constantes::NUM_CATEGORIAS; ++categoria) {
        convertir(nombreAciertos(categoria));
        convertir(nombreFallos(categoria));
    }
    // Must follow the copying, as it reads "idUsuario" from the new element. Without a usable
    // identifier there, `getIdUsuario` gives the signed-in player's.
    elemento.idUsuarioElemento = elemento.getIdUsuario();
    return elemento;
}

} // namespace kwizendor
