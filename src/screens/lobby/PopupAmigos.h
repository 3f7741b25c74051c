#pragma once

// The shell of an opponent picker: a framed layer, for a list or a search to fill. It is not one of the
// popups of `Alertas`, so the back key leaves the whole screen.

#include "ui/Alertas.h"
#include "ui/Velo.h"

namespace kwizendor {

class PopupAmigos : public Velo {
public:
    /// `ocultar` runs when the closing is over, and is to remove the popup.
    PopupAmigos(Alertas& pantalla, std::string_view titulo, std::function<void(TipoOcultarAlerta)> ocultar);

    /// Takes 0.2 s. Further calls change nothing.
    void cerrar(TipoOcultarAlerta cierre);
    bool seCierra() const;

private:
    std::function<void(TipoOcultarAlerta)> ocultar_;
};

} // namespace kwizendor
