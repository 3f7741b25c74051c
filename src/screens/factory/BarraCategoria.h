#pragma once

// The coloured bar that heads a question in the factory, with its category's name.

#include "ui/Maqueta.h"

namespace kwizendor {

class BarraCategoria : public Node {
public:
    BarraCategoria(int categoria, const Letra& letra, Punto centroNombre);

    /// An unknown category has neither picture nor name.
    void mostrar(int categoria);

private:
    Letra letra_;
    Punto centroNombre_;
};

/// The bar's picture alone; the category must be known.
void ponerImagenCategoria(Node& padre, int categoria, int z = 0);

// The buttons that take the place of the bar's emblem.
/// Above the bar.
Sprite& ponerBtAtras(Node& padre);
Sprite& ponerBtCerrar(Node& padre);

} // namespace kwizendor
