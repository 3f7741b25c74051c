#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaPractica : public Alertas {
public:
    static Escena createScene(const std::string& idioma, int categoria);
};

} // namespace kwizendor
