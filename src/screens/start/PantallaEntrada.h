#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaEntrada : public Alertas {
public:
    static Escena createScene();
};

} // namespace kwizendor
