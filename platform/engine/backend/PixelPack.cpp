/*
 * Writes and reads packs of decoded pixels. Packing gathers the bitmap's rows without their
 * padding and compresses them behind a header; unpacking decompresses straight into a new bitmap's
 * memory. Both `isPackOf` and `unpackPixels` go through `packedSize` first, whose length check is
 * what lets them read the later header fields without testing again. A pack that fails a check
 * gives an empty result rather than an exception.
 */
#include "engine/backend/PixelPack.h"

#include "engine/backend/Codec.h"

#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view MAGIC = "KZPX";
// The magic, the width and the height take four bytes each, so the kind lies at 12, the CRC at 13,
// and the rows start at 17.
constexpr std::size_t KIND = MAGIC.size() + 4 + 4;
constexpr std::size_t SOURCE = KIND + 1;
constexpr std::size_t HEADER = SOURCE + 4;

std::uint32_t numberAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    // Goes from the last byte to the first, as the least significant is stored first: 00 01 00 00
    // reads as 256. The cast keeps bytes above 0x7F from being sign-extended.
    for (std::size_t byte = 4; byte-- > 0;)
        number = number << 8 | static_cast<std::uint8_t>(bytes[offset + byte]);
    return number;
}

void appendNumber(std::string& bytes, std::uint32_t number) {
    for (int byte = 0; byte < 4; ++byte)
        bytes.push_back(static_cast<char>(number >> (8 * byte) & 0xFF));
}

std::uint32_t crcOf(std::string_view file) {
    // zlib takes the length as a 32-bit number, and a picture's file is far shorter.
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(file.data()), static_cast<uInt>(file.size())));
}

std::size_t rowBytes(PixelSize size) {
    return static_cast<std::size_t>(size.width) * Bitmap::BYTES_PER_PIXEL;
}

} // namespace

bool isPixelPack(std::string_view bytes) {
    return bytes.starts_with(MAGIC);
}

std::optional<PixelSize> packedSize(std::string_view bytes) {
    if (!isPixelPack(bytes) || bytes.size() < HEADER)
        return std::nullopt;
    const std::uint32_t width = numberAt(bytes, MAGIC.size());
    const std::uint32_t height = numberAt(bytes, MAGIC.size() + 4);
    if (width == 0 || height == 0 || width > Bitmap::MAX_SIDE || height > Bitmap::MAX_SIDE)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

bool isPackOf(std::string_view pack, std::string_view file) {
    const auto size = packedSize(pack);
    // The CRC has to run over the whole file, so it comes after the comparison of sizes.
    return size && size == encodedSize(file) && numberAt(pack, SOURCE) == crcOf(file);
}

Bitmap unpackPixels(std::string_view bytes) {
    const auto size = packedSize(bytes);
    const char kind = size ? bytes[KIND] : '\0';
    if (!size || (kind != 0 && kind != 1))
        return {};
    Bitmap bitmap(*size, kind == 1 ? Bitmap::Kind::Translucent : Bitmap::Kind::Opaque);
    // A bitmap's rows are four bytes a pixel with no padding, as the pack's are.
    const std::size_t length = rowBytes(*size) * static_cast<std::size_t>(size->height);
    // LZ4 writes one unbroken block, which matches the rows only if nothing lies between them.
    if (!bitmap.pixels() || static_cast<std::size_t>(bitmap.stride()) != rowBytes(*size))
        return {};
    const std::string_view packed = bytes.substr(HEADER);
    const int unpacked = LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(bitmap.pixels()),
                                             static_cast<int>(packed.size()), static_cast<int>(length));
    // Negative means malformed data; a smaller count would leave the last rows unfilled.
    if (unpacked < 0 || static_cast<std::size_t>(unpacked) != length)
        return {};
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

std::string packPixels(const Bitmap& bitmap, std::string_view file) {
    const PixelSize size = bitmap.size();
    std::string rows;
    rows.reserve(rowBytes(size) * static_cast<std::size_t>(size.height));
    // Cairo may still hold back drawing, which must reach memory before the rows are copied from
    // it.
    cairo_surface_flush(bitmap.surface());
    for (int y = 0; y < size.height; ++y)
        rows.append(reinterpret_cast<const char*>(bitmap.pixels() + y * bitmap.stride()), rowBytes(size));

    std::string pack(MAGIC);
    appendNumber(pack, static_cast<std::uint32_t>(size.width));
    appendNumber(pack, static_cast<std::uint32_t>(size.height));
    pack.push_back(bitmap.kind() == Bitmap::Kind::Translucent ? 1 : 0);
    appendNumber(pack, crcOf(file));
    const int bound = LZ4_compressBound(static_cast<int>(rows.size()));
    // Makes room for the worst case; the resize below cuts it to what was used.
    pack.resize(HEADER + static_cast<std::size_t>(bound));
    const int packed =
        LZ4_compress_HC(rows.data(), pack.data() + HEADER, static_cast<int>(rows.size()), bound, LZ4HC_CLEVEL_MAX);
    pack.resize(HEADER + static_cast<std::size_t>(std::max(packed, 0)));
    return packed > 0 ? pack : std::string();
}

} // namespace engine
