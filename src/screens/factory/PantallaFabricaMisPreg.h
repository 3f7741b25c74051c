#pragma once

// Offers the three lists of the player's own questions.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaFabricaMisPreg : public Alertas {
public:
    static Escena createScene();
    bool init();
};

} // namespace kwizendor
