#pragma once

// A switch that shows a flag of the local store and flips it when tapped. It keeps no copy of the flag.

#include "ui/Alertas.h"

namespace kwizendor {

struct Interruptor {
    /// The flag's key in the local store.
    const char* ajuste;
    Punto centro;
    /// Gets the new state, once it is stored.
    std::function<void(bool)> alCambiar;
    /// Another flag. While that one is off, the switch takes taps but does not flip.
    const char* dependeDe = nullptr;
    std::string imagenOn = "bt_check_on.png";
    std::string imagenOff = "bt_check_off.png";
};

/// `padre` is the screen or one of its layers.
Sprite& ponerInterruptor(Alertas& pantalla, Node& padre, const Interruptor& interruptor);

} // namespace kwizendor
