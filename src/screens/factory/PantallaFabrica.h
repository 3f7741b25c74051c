#pragma once

// The hub of the question factory: suggest a question, rate those of others, or follow one's own.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaFabrica : public Alertas {
public:
    static Escena createScene();
    bool init();
};

} // namespace kwizendor
