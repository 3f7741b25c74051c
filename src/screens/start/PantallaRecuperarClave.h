#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaRecuperarClave : public Alertas {
public:
    static Escena createScene();
};

} // namespace kwizendor
