#pragma once

// The flower that shows a player's stars in a board game: a coloured petal for each one won.

#include "core/DatosPartida.h"
#include "ui/Maqueta.h"

namespace kwizendor {

/// The petals' pictures start as `vacia` does: "flor_azul.png" goes with "flor_vacia.png".
void ponerFlor(Node& padre, std::string_view vacia, const Estrellas& estrellas, Punto centro, float escala = 1);

} // namespace kwizendor
