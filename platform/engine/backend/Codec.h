#pragma once

// Reads the content of PNG and JPEG files, and the packs of pixels that the build leaves beside the game's own.

#include "engine/backend/Bitmap.h"

#include <SDL_surface.h>

#include <optional>
#include <string_view>

namespace engine {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Sets up the JPEG decoder, which would otherwise set itself up on first use, unguarded. On the main thread, before
/// any picture is decoded on another.
void readyDecoders();
/// From the header alone. Nothing for other content, or a size beyond reason.
std::optional<PixelSize> encodedSize(std::string_view bytes);
/// Null when it does not decode.
Surface loadSurface(std::string_view bytes);
/// No pixels when it does not decode.
Bitmap decodePicture(std::string_view bytes);

} // namespace engine
