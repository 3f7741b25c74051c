#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaDueloPreg : public Alertas {
public:
    static Escena createScene(Ref<DatosPartida> partida);
    static Escena createScene(const std::string& idPartida);
};

} // namespace kwizendor
