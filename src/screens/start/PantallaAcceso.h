#pragma once

// The look that the login, sign-up and password-recovery forms share: one card of labelled fields under the logo.

#include "ui/PantallaFormulario.h"

namespace kwizendor {

class PantallaAcceso : public PantallaFormulario {
protected:
    struct Ficha {
        std::string_view titulo;
        Accion atras;
        /// Grid height of the card's centre, and its vertical scale.
        float y;
        float estirado;
    };

    void ponerFicha(const Ficha& ficha);
    /// A field across the card at that height of the grid, with its label above.
    engine::TextField& ponerLinea(std::string_view rotulo, std::string_view pista, float y, int tipo);
    /// The forms place labels and buttons a little above their grid lines.
    static Punto sobreLinea(float x, float y) { return Punto{x, y}.masPixeles(0, 30); }
    static Letra letraDeRotulo(float ancho) { return Letra::texto(30).negra().caja({ancho, 50}).enUnaLinea(); }
};

} // namespace kwizendor
