/*
 * Draws the card and the labelled fields for forms that call these methods from their init.
 */
#include "screens/start/PantallaAcceso.h"

namespace kwizendor {

void PantallaAcceso::ponerFicha(const Ficha& ficha) {
    ponerMarco({.atras = ficha.atras});
    ponerImagen(*this, "sec_reja_5_jug.png", {240, ficha.y}).setScale({1, ficha.estirado});
    ponerTexto(*this, ficha.titulo, Letra::texto(30).negra(), {240, 700});
}

engine::TextField& PantallaAcceso::ponerLinea(std::string_view rotulo, std::string_view pista, float y, int tipo) {
    constexpr Caja TAMANO{440, 50};
    // For a field at 590 the label goes to 610, and sobreLinea adds 30 pixels more.
    ponerTexto(*this, rotulo, letraDeRotulo(TAMANO.ancho), sobreLinea(240, y + 20));
    return ponerCampo({pista, {240, y}, TAMANO, tipo});
}

} // namespace kwizendor
