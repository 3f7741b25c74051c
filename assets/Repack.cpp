// Writes the PNG file on standard input again to standard output, with the same pixels but no row filtered. The
// game's flat pictures are no larger that way, and decode in half the time, since no row has to be unfiltered.
// With --pixels it writes the pack of its decoded pixels instead, which the game unpacks quicker still.

#include "engine/backend/PixelPack.h"
#include "engine/backend/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

/// Returns the failure's message, or null. Holds nothing with a destructor, since libpng fails by jumping back here.
const char* repack(std::FILE* in, std::FILE* out) {
    static const char* failure = nullptr;
    png_structp reading = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr,
        [](png_structp png, png_const_charp message) {
            failure = message;
            png_longjmp(png, 1);
        },
        nullptr);
    png_infop info = png_create_info_struct(reading);
    png_structp writing = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop written = png_create_info_struct(writing);
    const auto fail = [&] {
        png_destroy_read_struct(&reading, &info, nullptr);
        png_destroy_write_struct(&writing, &written);
        return failure ? failure : "the picture does not convert";
    };
    // Each struct returns here on its own failure.
    if (setjmp(png_jmpbuf(reading)) != 0)
        return fail();
    if (setjmp(png_jmpbuf(writing)) != 0)
        return fail();
    png_init_io(reading, in);
    png_read_png(reading, info, PNG_TRANSFORM_IDENTITY, nullptr);

    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int type = 0;
    png_get_IHDR(reading, info, &width, &height, &depth, &type, nullptr, nullptr, nullptr);
    png_set_IHDR(writing, written, width, height, depth, type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_colorp palette = nullptr;
    int colours = 0;
    if (png_get_PLTE(reading, info, &palette, &colours))
        png_set_PLTE(writing, written, palette, colours);
    png_bytep alphas = nullptr;
    int transparent = 0;
    png_color_16p key = nullptr;
    if (png_get_tRNS(reading, info, &alphas, &transparent, &key))
        png_set_tRNS(writing, written, alphas, transparent, key);
    png_set_rows(writing, written, png_get_rows(reading, info));
    png_set_filter(writing, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writing, 9);

    png_init_io(writing, out);
    png_write_png(writing, written, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_read_struct(&reading, &info, nullptr);
    png_destroy_write_struct(&writing, &written);
    return nullptr;
}

/// The game's decoder makes the pixels, so that they are the very ones that it would have made from the PNG data. The
/// pack names the file that it was made from, which is to stand beside it as it is.
const char* pack() {
    const std::string png{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const engine::Bitmap pixels = engine::decodePng(png);
    const std::string packed = pixels ? engine::packPixels(pixels, png) : std::string();
    if (packed.empty())
        return "the picture does not decode";
    return std::fwrite(packed.data(), 1, packed.size(), stdout) == packed.size() ? nullptr : "cannot write";
}

} // namespace

int main(int argc, char** argv) {
    const bool pixels = argc == 2 && std::string_view(argv[1]) == "--pixels";
    if (argc > 1 && !pixels) {
        std::fprintf(stderr, "usage: repack [--pixels] < PICTURE.png > OUTPUT\n");
        return EXIT_FAILURE;
    }
    if (const char* failure = pixels ? pack() : repack(stdin, stdout)) {
        std::fprintf(stderr, "repack: %s\n", failure);
        return EXIT_FAILURE;
    }
    return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
