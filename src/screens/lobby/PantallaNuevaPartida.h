#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaNuevaPartida : public Alertas {
public:
    static Escena createScene();
};

} // namespace kwizendor
