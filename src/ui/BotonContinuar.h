#pragma once

// The button at the foot of a tutorial's page.

#include "ui/Maqueta.h"

namespace kwizendor {

inline constexpr Boton BT_CONTINUAR{"bt_continuar.png", "continuar", {240, 28}, 22};

} // namespace kwizendor
