#pragma once

// The row of flags that chooses the language of the questions. It starts on the device's language.

#include "ui/GrupoOpciones.h"

namespace kwizendor {

class SelectorIdioma : public GrupoOpciones {
public:
    struct Forma {
        /// The first flag's centre, and the distance to the next.
        Punto primera;
        float paso = 80;
        bool conFutbol = true;
        Toque toque{.anima = false};
    };

    SelectorIdioma(Alertas& pantalla, const Forma& forma);

    /// One of `Constantes::IDIOMA_*`. The player's country picks between the variants of Spanish and of English.
    const std::string& idioma() const { return idioma_; }

private:
    std::string idioma_;
};

} // namespace kwizendor
