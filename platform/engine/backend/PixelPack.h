#pragma once

// The game's own pictures as the build leaves them beside their files, under the same name with ".pixels" added: the
// decoded pixels, premultiplied as a bitmap holds them and compressed with LZ4, which unpacks several times faster
// than PNG data inflates.
//
// A pack is "KZPX", the width and the height as 32-bit little-endian numbers, one byte that is 1 for a translucent
// picture and 0 for an opaque one, the CRC-32 of the file that it was made from as another such number, and the
// compressed rows, four bytes a pixel with no padding. The CRC tells a pack left beside a picture that has changed
// since, or beside another picture of the same size.

#include "engine/backend/Bitmap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool isPixelPack(std::string_view bytes);
/// From the header alone. Nothing for other content, or a size beyond reason.
std::optional<PixelSize> packedSize(std::string_view bytes);
/// Whether the pack was made from this very file, and holds pixels of its size.
bool isPackOf(std::string_view pack, std::string_view file);
/// No pixels when it does not unpack to exactly the size that its header gives.
Bitmap unpackPixels(std::string_view bytes);
/// The pack of a bitmap decoded from `file`, at the smallest size that LZ4 reaches.
std::string packPixels(const Bitmap& bitmap, std::string_view file);

} // namespace engine
