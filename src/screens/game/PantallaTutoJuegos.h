#pragma once

// The picture that explains a mode before the player's first game of it. A tap or the back key opens that game.

#include "core/DatosPartida.h"
#include "ui/Navegacion.h"

namespace kwizendor {

class PantallaTutoJuegos : public engine::Node {
public:
    /// `modo` is one of `Constantes::PARAM_MODO_PARTIDA_*`, other than practice.
    static Escena createScene(engine::Ref<DatosPartida> partida, int modo);
    bool init(engine::Ref<DatosPartida> partida, int modo);
};

} // namespace kwizendor
