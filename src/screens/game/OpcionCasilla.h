#pragma once

// The button that offers one of the two squares that a roll reaches. It is hidden until it has one to offer.

#include "ui/Maqueta.h"

#include <array>

namespace kwizendor {

/// The text key that names a square of that value, or that category, in the game's question set.
std::string claveDeCasilla(int valor, std::string_view idioma);

class OpcionCasilla : public Sprite {
public:
    explicit OpcionCasilla(Punto centro);

    void ofrecer(int valor, std::string_view idioma);
    /// Tells this square from another of the same value, until the next offer.
    void ponerFlecha(int tipo);

private:
    Label& rotulo_;
    Sprite& flecha_;
    std::array<Ref<Sprite>, 2> estrellas_;
};

} // namespace kwizendor
