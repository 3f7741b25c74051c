#pragma once

// The back button of a popup that looks like a screen: it bounces as a screen's does, and closes as a cancel.

#include "ui/Alertas.h"

namespace kwizendor {

inline void ponerBtCerrar(Alertas& pantalla, Node& contenido) {
    Sprite& boton = ponerImagen(contenido, conTema("bt_atras.png"), {40, 764}, 1);
    pantalla.tocarBtPopup(boton, [&pantalla, &boton] {
        Utilidades::animacionBoton(boton);
        pantalla.cerrarPopup(OCULTAR_CANCELAR);
    });
}

} // namespace kwizendor
