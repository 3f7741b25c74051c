#pragma once

// A list of users, one name to a row, across the screen and above its footer.

#include "engine/ListView.h"
#include "ui/Maqueta.h"
#include "ui/Navegacion.h"

namespace kwizendor {

class ListaUsuarios : public engine::ListView {
public:
    static constexpr Punto CENTRO_FILA{240, 31};

    /// Black text on one line, in a box of that width that is as high as a row.
    static Letra letraDeFila(int tamanoNominal, float ancho);

    /// `alto` is in grid units.
    explicit ListaUsuarios(float alto);

    /// Gives the row, for a photo to be added to.
    Sprite& ponerUsuario(std::string nombre, Accion alElegir, int tamanoNominal = 30);
    /// A row that cannot be picked, with the text of that key.
    void ponerMensaje(std::string_view clave);
    /// An empty row, for the caller to fill.
    Sprite& ponerFila(Accion alElegir = {});
};

} // namespace kwizendor
