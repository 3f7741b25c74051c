#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaTerminadas : public Alertas {
public:
    static Escena createScene(bool tReal);
};

} // namespace kwizendor
