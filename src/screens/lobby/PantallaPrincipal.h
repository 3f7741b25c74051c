#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaPrincipal : public Alertas {
public:
    static Escena createScene(bool tReal);
};

} // namespace kwizendor
