#include "ui/Toque.h"

#include "core/Sonidos.h"
#include "core/Utilidades.h"

namespace kwizendor {

void alTocar(engine::Node& nodo, Accion accion, Toque toque) {
    nodo.onTouch({.began = [&nodo, accion = std::move(accion), toque = std::move(toque)](engine::Vec2 punto) {
        if (!nodo.isShown() || !nodo.contains(punto) || (toque.si && !toque.si()))
            return false;
        if (toque.anima)
            Utilidades::animacionBoton(nodo);
        Sonidos::sonarPulsarBoton();
        accion();
        return toque.reclama;
    }});
}

} // namespace kwizendor
