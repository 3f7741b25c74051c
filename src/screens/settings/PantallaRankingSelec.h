#pragma once

// Offers the seven rankings.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaRankingSelec : public Alertas {
public:
    static Escena createScene();
    bool init();
};

} // namespace kwizendor
