#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaTutoriales : public Alertas {
public:
    static Escena createScene(bool completo);
};

} // namespace kwizendor
