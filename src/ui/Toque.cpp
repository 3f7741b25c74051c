/*
 * Turns a touch on a node into one run of its action: outside a list when the touch begins, inside
 * a list when it ends, with the same test of visibility, position and condition at either moment.
 */
#include "ui/Toque.h"

#include "core/Sonidos.h"
#include "core/Utilidades.h"

namespace kwizendor {
namespace {

void actuar(engine::Node& nodo, const Accion& accion, const Toque& toque) {
    if (toque.anima)
        Utilidades::animacionBoton(nodo);
    Sonidos::sonarPulsarBoton();
    accion();
}

} // namespace

void alTocar(engine::Node& nodo, Accion accion, Toque toque) {
    // The condition comes last, so it is not asked for a touch that misses the node or finds it
    // hidden.
    const auto puede = [&nodo, si = toque.si](engine::Vec2 punto) {
        return nodo.isShown() && nodo.contains(punto) && (!si || si());
    };
    const auto alEmpezar = [&nodo, accion, toque, puede](engine::Vec2 punto) {
        if (!puede(punto))
            return false;
        // In a list the touch may yet turn into a scroll, which the list then takes over.
        if (nodo.scrollingAncestor())
            return true;
        actuar(nodo, accion, toque);
        return toque.reclama;
    };
    const auto alAcabar = [&nodo, accion, toque, puede](engine::Vec2 punto) {
        if (nodo.scrollingAncestor() && puede(punto))
            actuar(nodo, accion, toque);
    };
    nodo.onTouch({.began = alEmpezar, .ended = alAcabar});
}

} // namespace kwizendor
