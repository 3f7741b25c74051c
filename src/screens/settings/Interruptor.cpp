/*
 * Draws a switch from its stored flag. A tap writes the opposite flag first, then redraws and
 * calls back, since both the picture and a callback may read the store again.
 */
#include "screens/settings/Interruptor.h"

namespace kwizendor {
namespace {

const std::string& imagenDe(const Interruptor& interruptor) {
    return BDLocal::getBoolForKey(interruptor.ajuste) ? interruptor.imagenOn : interruptor.imagenOff;
}

} // namespace

Sprite& ponerInterruptor(Alertas& pantalla, Node& padre, const Interruptor& interruptor) {
    Sprite& boton = ponerImagen(padre, imagenDe(interruptor), interruptor.centro);
    // The handler copies `interruptor`, because callers pass temporaries that are gone by the
    // first tap.
    pantalla.tocarBt(boton, [&boton, interruptor] {
        if (interruptor.dependeDe && !BDLocal::getBoolForKey(interruptor.dependeDe))
            return;
        const bool activo = !BDLocal::getBoolForKey(interruptor.ajuste);
        BDLocal::setBoolForKey(interruptor.ajuste, activo);
        boton.setPicture(imagenDe(interruptor));
        if (interruptor.alCambiar)
            interruptor.alCambiar(activo);
    });
    return boton;
}

} // namespace kwizendor
