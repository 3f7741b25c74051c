#pragma once

// The slab that a popup's texts and buttons stand on. Heights are on the grid.

#include "ui/Maqueta.h"

namespace kwizendor {

void ponerPanel(Node& contenido, float abajo, float arriba);
/// A panel whose top is a band with the title, which is centred at `yTitulo`.
void ponerPanelConTitulo(Node& contenido, float abajo, std::string_view clave, int tamanoNominal, float yTitulo = 750);

} // namespace kwizendor
