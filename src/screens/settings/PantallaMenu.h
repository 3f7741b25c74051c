#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaMenu : public Alertas {
public:
    static Escena createScene();
};

} // namespace kwizendor
