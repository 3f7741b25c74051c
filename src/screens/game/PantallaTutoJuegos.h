#pragma once

// SKELETON

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaTutoJuegos : public Alertas {
public:
    static Escena createScene(Ref<DatosPartida> partida, int modo);
};

} // namespace kwizendor
