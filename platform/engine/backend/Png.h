#pragma once

// Decodes PNG data straight into a bitmap: the quick way for the game's own pictures.

#include "engine/backend/Bitmap.h"

#include <string_view>

namespace engine {

/// No pixels when it does not decode. A palette or any alpha makes it translucent.
Bitmap decodePng(std::string_view bytes);

} // namespace engine
