#pragma once

// Offers the player's statistics: of the language sets, of the football set and of tournaments.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaAjustesEstadisticasSelec : public Alertas {
public:
    static Escena createScene();
    bool init();
};

} // namespace kwizendor
