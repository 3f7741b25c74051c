/*
 * Builds a black layer of the design size with the caller's opacity.
 */
#include "ui/Velo.h"

#include "ui/Maqueta.h"

namespace kwizendor {

Velo::Velo(std::uint8_t opacidad) : ColorLayer(engine::BLACK.withAlpha(opacidad), TAMANO_DISENO) {}

} // namespace kwizendor
