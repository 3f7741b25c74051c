/*
 * Builds the button once, with its label, arrow and two stars, and refills it for each offer.
 * ofrecer sets all of these parts, so nothing remains from the square shown before; ponerFlecha
 * may then add the arrow.
 */
#include "screens/game/OpcionCasilla.h"

#include "core/Utilidades.h"
#include "screens/game/IconoCategoria.h"
#include "screens/game/Tablero.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

std::string imagenDe(int valor, std::string_view sufijo = "") {
    return fmt::format("bt_pregunta_{}{}.png", valor, sufijo);
}

} // namespace

// Value 2 gives categoria2, or categoria2_fut for the football questions.
std::string claveDeCasilla(int valor, std::string_view idioma) {
    return fmt::format("categoria{}{}", valor, sufijoFutbol(idioma));
}

OpcionCasilla::OpcionCasilla(Punto centro)
    : Sprite(imagenDe(Tablero::CASILLA_DADO)),
      // Hangs from the top of its box, which is narrow enough to keep clear of the arrow.
      rotulo_(ponerLiteral(*this, "", Letra::texto(36).conSombra().caja({264, 60}).centrada().enUnaLinea(), {240, 28})),
      flecha_(ponerImagen(*this, "flecha_1.png", {400, 35})),
      estrellas_{ponerImagen(*this, imagenDe(Tablero::CASILLA_ESTRELLA_1), {40, 40}),
                 ponerImagen(*this, imagenDe(Tablero::CASILLA_ESTRELLA_1), {440, 40})} {
    setPosition(centro).setVisible(false);
}

void OpcionCasilla::ofrecer(int valor, std::string_view idioma) {
    // Values up to CASILLA_7 have a picture of their own, with the football suffix where it
    // applies. Higher ones borrow the picture of their category, without the suffix.
    setPicture(valor <= Tablero::CASILLA_7 ? imagenDe(valor, sufijoFutbol(idioma))
                                           : imagenDe(Tablero::categoriaDe(valor)));
    rotulo_.setText(Utilidades::obtenerCadenaIdioma(claveDeCasilla(valor, idioma)));
    for (const Ref<Sprite>& estrella : estrellas_) {
        // Only a star square loads its picture into the two corners; for other values they are
        // just hidden.
        estrella->setVisible(Tablero::esCasillaEstrella(valor));
        if (estrella->isVisible())
            estrella->setPicture(imagenDe(valor));
    }
    // Call ponerFlecha after ofrecer, since each offer hides the arrow again.
    flecha_.setVisible(false);
    setVisible(true);
}

void OpcionCasilla::ponerFlecha(int tipo) {
    flecha_.setPicture(fmt::format("flecha_{}.png", tipo));
    flecha_.setVisible(true);
}

} // namespace kwizendor
