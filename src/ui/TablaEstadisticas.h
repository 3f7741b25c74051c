#pragma once

// A player's figures, placed for the sheet "estadis.png": right and wrong answers by category and in total, and the
// stars and challenges won and lost.

#include "ui/Maqueta.h"

namespace kwizendor {

class EstadisPartidaActual;

/// What the two sheets place apart.
struct LugaresTabla {
    float xPorcentajeTotal = 318;
    float xTituloEstrellas = 90;
};

class TablaEstadisticas : public Node {
public:
    explicit TablaEstadisticas(LugaresTabla lugares = {}) : lugares_(lugares) {}

    /// The sheet that lies under the figures of that question language.
    static const char* fondo(std::string_view idioma);

    /// Takes the place of everything shown before.
    void mostrar(const EstadisPartidaActual& estadis);
    /// One of the three black blocks under the categories, counted from 0. `mostrar` fills the first two.
    void ponerBalance(int columna, std::string_view titulo, const std::string& ganados, const std::string& perdidos);

private:
    LugaresTabla lugares_;

    void ponerCuenta(std::int64_t cuenta, const Letra& letra, Punto centro);
};

/// The button that shares a sheet of figures, for the caller to bind.
Sprite& ponerBtCompartir(Node& padre, Punto centro);

} // namespace kwizendor
