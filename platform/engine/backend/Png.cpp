#include "engine/backend/Png.h"

#include <png.h>

#include <cstring>
#include <span>
#include <vector>

namespace engine {
namespace {

// libpng reports an error by jumping back to `setjmp`. Only the functions that call it may be left that way, so they
// hold nothing that has a destructor.

struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string_view bytes;
    std::size_t at = 0;

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    explicit Reader(std::string_view content) : bytes(content) {
        png = png_create_read_struct(
            PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failing, png_const_charp) { png_longjmp(failing, 1); },
            [](png_structp, png_const_charp) {});
        info = png ? png_create_info_struct(png) : nullptr;
    }
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

void readBytes(png_structp png, png_bytep out, png_size_t count) {
    auto& reader = *static_cast<Reader*>(png_get_io_ptr(png));
    if (count > reader.bytes.size() - reader.at)
        png_error(png, "the data ends early");
    std::memcpy(out, reader.bytes.data() + reader.at, count);
    reader.at += count;
}

/// Sets the pixels up as 32-bit BGRA, or BGR and a filler. False when the header does not read.
bool readHeader(Reader& reader, bool& translucent) {
    png_structp png = reader.png;
    png_infop info = reader.info;
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &reader, readBytes);
    // Each chunk's checksum already covers the compressed pixels.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    translucent =
        (type & (PNG_COLOR_MASK_ALPHA | PNG_COLOR_MASK_PALETTE)) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    if (!translucent)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    else if ((type & PNG_COLOR_MASK_ALPHA) == 0)
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == png_get_image_width(png, info) * Bitmap::BYTES_PER_PIXEL;
}

bool readPixels(Reader& reader, png_bytepp rows) {
    if (setjmp(png_jmpbuf(reader.png)))
        return false;
    png_read_image(reader.png, rows);
    png_read_end(reader.png, nullptr);
    return true;
}

/// As the other decoder does it, so that a picture looks the same whichever decoded it.
void premultiply(const Bitmap& bitmap) {
    const auto [width, height] = bitmap.size();
    for (int y = 0; y < height; ++y) {
        const std::span row(reinterpret_cast<std::uint32_t*>(bitmap.pixels() + y * bitmap.stride()),
                            static_cast<std::size_t>(width));
        for (std::uint32_t& pixel : row) {
            const std::uint32_t alpha = pixel >> 24;
            if (alpha == 255)
                continue;
            const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * alpha / 255 << shift; };
            pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

} // namespace

Bitmap decodePng(std::string_view bytes) {
    Reader reader(bytes);
    bool translucent = false;
    if (!reader.info || !readHeader(reader, translucent))
        return {};

    const PixelSize size{static_cast<int>(png_get_image_width(reader.png, reader.info)),
                         static_cast<int>(png_get_image_height(reader.png, reader.info))};
    Bitmap bitmap(size, translucent ? Bitmap::Kind::Translucent : Bitmap::Kind::Opaque);
    if (!bitmap.pixels())
        return {};
    std::vector<png_bytep> rows(static_cast<std::size_t>(size.height));
    for (int y = 0; y < size.height; ++y)
        rows[static_cast<std::size_t>(y)] = bitmap.pixels() + y * bitmap.stride();
    if (!readPixels(reader, rows.data()))
        return {};
    if (translucent)
        premultiply(bitmap);
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

} // namespace engine
