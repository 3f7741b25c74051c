#pragma once

// The row that stands for one tournament: its language, name, progress and remaining time.

#include "ui/Maqueta.h"

namespace kwizendor {

class Torneo;

enum TipoListaTorneos { TORNEOS_ME_TOCA = 1, TORNEOS_ESPERANDO = 2, TORNEOS_LE_TOCA = 3, TORNEOS_TERMINADOS = 4 };

class FilaTorneo : public Sprite {
public:
    FilaTorneo(TipoListaTorneos tipo, const Torneo& torneo);

    Sprite& ponerIconoCancelar() { return ponerImagen(*this, "bt_cancel.png", {455, 75}); }
};

} // namespace kwizendor
