#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaAjustes : public Alertas {
public:
    static Escena createScene();
};

} // namespace kwizendor
