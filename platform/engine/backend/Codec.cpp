/*
 * Turns encoded pictures into bitmaps of premultiplied pixels. encodedSize reads only the header
 * and limits the size before memory is spent on pixels. decodePicture tries the pixel pack first,
 * then PNG, each with a decoder of its own; what remains goes through loadSurface and SDL_image,
 * and is converted into cairo's layout.
 */
#include "engine/backend/Codec.h"

#include "engine/backend/PixelPack.h"
#include "engine/backend/Png.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {
namespace {

/// Big-endian. Bytes beyond the end are left out.
std::uint32_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), length))
        number = number << 8 | static_cast<std::uint8_t>(byte);
    return number;
}

bool isPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG");
}

PixelSize pngSize(std::string_view bytes) {
    // The signature takes 8 bytes, the first chunk's length and type 8 more, then come width and
    // height. A value past the range of an int turns negative, which encodedSize refuses as empty.
    return {static_cast<int>(numberAt(bytes, 16, 4)), static_cast<int>(numberAt(bytes, 20, 4))};
}

PixelSize jpegSize(std::string_view bytes) {
    // The search starts behind the two bytes of the start marker. A segment at 2 with length 16
    // puts the next at 2 + 2 + 16 = 20. In a frame segment the height comes before the width.
    constexpr std::uint32_t BASELINE_FRAME = 0xFFC0;
    constexpr std::uint32_t PROGRESSIVE_FRAME = 0xFFC2;
    // Each segment is a marker, a length that counts itself, and its data.
    for (std::size_t at = 2; at < bytes.size(); at += 2 + numberAt(bytes, at + 2, 2))
        if (const auto marker = numberAt(bytes, at, 2); marker >= BASELINE_FRAME && marker <= PROGRESSIVE_FRAME)
            return {static_cast<int>(numberAt(bytes, at + 7, 2)), static_cast<int>(numberAt(bytes, at + 5, 2))};
    return {};
}

bool isTranslucent(SDL_Surface& surface) {
    // A palette counts as translucent without a look at its entries, since they may carry alpha.
    return surface.format->Amask != 0 || surface.format->palette || SDL_HasColorKey(&surface);
}

} // namespace

void readyDecoders() {
    IMG_Init(IMG_INIT_JPG);
}

std::optional<PixelSize> encodedSize(std::string_view bytes) {
    if (isPixelPack(bytes))
        return packedSize(bytes);
    PixelSize size;
    if (isPng(bytes))
        size = pngSize(bytes);
    else if (bytes.starts_with("\xFF\xD8"))
        size = jpegSize(bytes);
    // A header that is cut off or not recognised leaves a size of 0 and is refused here too.
    if (size.isEmpty() || size.width > Bitmap::MAX_SIDE || size.height > Bitmap::MAX_SIDE)
        return std::nullopt;
    return size;
}

Surface loadSurface(std::string_view bytes) {
    // The decoder does not notice when a PNG file ends early, and goes on with bytes that it never read.
    const bool cutShort = isPng(bytes) && bytes.rfind("IEND") == std::string_view::npos;
    if (cutShort || !encodedSize(bytes))
        return {nullptr, &SDL_FreeSurface};
    // The stream reads the caller's bytes in place, and SDL_TRUE has it closed whether or not
    // decoding succeeds.
    return {IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), &SDL_FreeSurface};
}

Bitmap decodePicture(std::string_view bytes) {
    if (isPixelPack(bytes))
        return unpackPixels(bytes);
    if (isPng(bytes))
        return encodedSize(bytes) ? decodePng(bytes) : Bitmap();
    const Surface decoded = loadSurface(bytes);
    if (!decoded)
        return {};

    const bool translucent = isTranslucent(*decoded);
    Bitmap bitmap({decoded->w, decoded->h}, translucent ? Bitmap::Kind::Translucent : Bitmap::Kind::Opaque);
    // The view lies over the bitmap's own pixels, so the blit converts the format and fills the
    // bitmap in one step.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels(), decoded->w, decoded->h, 32, bitmap.stride(),
                                                          SDL_PIXELFORMAT_ARGB8888),
                       &SDL_FreeSurface);
    // With blending on, the blit would mix the colours with the clear pixels below instead of
    // copying them with their alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, view.get(), nullptr) != 0)
        return {};
    // SDL decodes to straight alpha, but cairo expects colours already multiplied by it.
    if (translucent)
        SDL_PremultiplyAlpha(view->w, view->h, SDL_PIXELFORMAT_ARGB8888, view->pixels, view->pitch,
                             SDL_PIXELFORMAT_ARGB8888, view->pixels, view->pitch);
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

} // namespace engine
