/*
 * The bar is a node whose children are rebuilt for each category, and beside it stand free
 * functions that place its picture and buttons on other nodes too.
 */
#include "screens/factory/BarraCategoria.h"

#include "core/Constantes.h"

#include <fmt/core.h>

namespace kwizendor {

BarraCategoria::BarraCategoria(int categoria, const Letra& letra, Punto centroNombre)
    : letra_(letra), centroNombre_(centroNombre) {
    mostrar(categoria);
}

void BarraCategoria::mostrar(int categoria) {
    // Removing the old picture and name first keeps them from piling up; a category outside the
    // range then leaves the bar empty.
    detachChildren();
    if (categoria < 1 || categoria > Constantes::NUM_CATEGORIAS)
        return;
    ponerImagenCategoria(*this, categoria);
    ponerTexto(*this, fmt::format("categoria{}", categoria), letra_, centroNombre_);
}

void ponerImagenCategoria(Node& padre, int categoria, int z) {
    ponerImagen(padre, fmt::format("bt_pregunta_{}.png", categoria), {240, 760}, z);
}

Sprite& ponerBtAtras(Node& padre) {
    return ponerImagen(padre, conTema("bt_atras.png"), {40, 764}, 1);
}

Sprite& ponerBtCerrar(Node& padre) {
    return ponerImagen(padre, "bt_cancel.png", {40, 760});
}

} // namespace kwizendor
