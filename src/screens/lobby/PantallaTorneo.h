#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaTorneo : public Alertas {
public:
    static Escena createScene(Ref<DatosPartida> partida);
    static Escena createScene(const std::string& idTorneo);
};

} // namespace kwizendor
