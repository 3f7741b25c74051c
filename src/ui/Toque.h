#pragma once

// Binds an action to a tap on a node: the gate, the hit test, the bounce and the sound.

#include "ui/Navegacion.h"

namespace kwizendor {

struct Toque {
    /// The node bounces.
    bool anima = true;
    /// Nothing behind the node hears the touch.
    bool reclama = true;
    /// A further condition, asked before anything else happens.
    std::function<bool()> si;
};

/// Runs `accion` when a touch begins inside the node while it is shown. Inside a list, where a touch may be the start
/// of a scroll, it runs when a touch that began inside the node ends there without having turned into a drag; such a
/// touch is always claimed. Screens use `Alertas::tocarBt`, which adds their gate.
void alTocar(engine::Node& nodo, Accion accion, Toque toque = {});

} // namespace kwizendor
