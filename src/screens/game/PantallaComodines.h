#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaComodines : public Alertas {
public:
    static Escena createScene();
};

} // namespace kwizendor
