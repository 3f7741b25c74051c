#pragma once

// A list of users, one name to a row, across the screen and above its footer.

#include "engine/ListView.h"
#include "ui/Maqueta.h"
#include "ui/Navegacion.h"

namespace kwizendor {

class ListaUsuarios : public engine::ListView {
public:
    /// Where a row's name or message stands.
    static constexpr Punto CENTRO_TEXTO{240, 20};
    /// The box of a name as a friends list gives it.
    static constexpr Caja CAJA_NOMBRE = Caja::enPixeles(300, 60);

    /// Black text on one line, in that box, from its top left.
    static Letra letraDeFila(int tamanoNominal, Caja caja);

    /// `alto` is in grid units.
    explicit ListaUsuarios(float alto);

    /// Gives the row, for a photo to be added to.
    Sprite& ponerUsuario(std::string nombre, Accion alElegir, const Letra& letra = letraDeFila(30, CAJA_NOMBRE));
    /// A row that cannot be picked, with the text of that key.
    void ponerMensaje(std::string_view clave, int tamanoNominal = 30);
    /// An empty row, for the caller to fill.
    Sprite& ponerFila(Accion alElegir = {});
};

} // namespace kwizendor
