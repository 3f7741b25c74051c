#pragma once

// Offers the player's two lists of other users: friends and enemies.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaAmigosEnemigos : public Alertas {
public:
    static Escena createScene();
    bool init();
};

} // namespace kwizendor
