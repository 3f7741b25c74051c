#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaNuevaPartidaTorneo : public Alertas {
public:
    static Escena createScene(int tipo);
};

} // namespace kwizendor
