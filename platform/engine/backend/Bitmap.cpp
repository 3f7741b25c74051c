/*
 * Makes and works on the pixel memory behind cairo image surfaces. A bitmap holds its surface by a
 * shared pointer, so the last copy to go destroys it. createSurface chooses between cairo's own
 * allocation and a separate mapping, by a flag that each thread sets for itself. Resampling goes
 * through a cairo painter, while multiplyBy writes the pixels directly and then has to tell cairo.
 */
#include "engine/backend/Bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <memory>
#include <span>

namespace engine {
namespace {

/// Pixels of at least this many bytes are mapped from the system on their own.
constexpr std::size_t MAPPED_FROM = 16 << 10;

cairo_format_t formatOf(Bitmap::Kind kind) {
    return kind == Bitmap::Kind::Opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32;
}

// What munmap needs to know; it travels with the surface as user data.
struct Mapping {
    void* start;
    std::size_t length;
};

/// Set on the threads whose pixels the main thread frees: the allocator would keep them in a pool of the thread that
/// made them. The main thread's own are allocated as usual: mapping costs several times more, and it makes some every
/// frame, such as the frame of a window whose pixels are of another format.
thread_local bool mapsLargePixels = false;

cairo_surface_t* createSurface(PixelSize size, cairo_format_t format) {
    // The stride is -1 for a width that cairo rejects. Counted as 0, it gives a length of 0, which
    // leads to cairo's own allocation and its error surface.
    const int stride = cairo_format_stride_for_width(format, size.width);
    const std::size_t length =
        static_cast<std::size_t>(std::max(stride, 0)) * static_cast<std::size_t>(std::max(size.height, 0));
    // Anonymous pages arrive zeroed, so these pixels start black or clear as cairo's own do. A
    // bitmap of 64 by 64 has 16384 bytes and is just large enough.
    void* pixels = mapsLargePixels && length >= MAPPED_FROM ? mmap(nullptr, length, PROT_READ | PROT_WRITE,
                                                                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0)
                                                            : MAP_FAILED;
    if (pixels == MAP_FAILED)
        return cairo_image_surface_create(format, size.width, size.height);

    cairo_surface_t* surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels), format,
                                                                   size.width, size.height, stride);
    // Cairo tells user data apart by the address of the key, so the key has to be static.
    static const cairo_user_data_key_t MAPPING{};
    const auto unmap = [](void* data) {
        const std::unique_ptr<Mapping> mapping(static_cast<Mapping*>(data));
        munmap(mapping->start, mapping->length);
    };
    auto mapping = std::make_unique<Mapping>(Mapping{pixels, length});
    // On failure cairo does not call unmap, so the pages are released by hand, after the surface
    // that points into them.
    if (cairo_surface_set_user_data(surface, &MAPPING, mapping.get(), unmap) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        munmap(pixels, length);
        return cairo_image_surface_create(format, size.width, size.height);
    }
    // From here on the surface owns the mapping record, and unmap deletes it.
    mapping.release();
    return surface;
}

} // namespace

Bitmap::Bitmap(PixelSize size, Kind kind) : surface_(createSurface(size, formatOf(kind)), &cairo_surface_destroy) {}

void Bitmap::mapLargePixelsOnThisThread() {
    mapsLargePixels = true;
}

Bitmap::Bitmap(std::uint8_t* pixels, PixelSize size, int stride, Kind kind)
    : surface_(cairo_image_surface_create_for_data(pixels, formatOf(kind), size.width, size.height, stride),
               &cairo_surface_destroy) {}

PixelSize Bitmap::size() const {
    if (!surface_)
        return {};
    return {cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
}

Bitmap::Kind Bitmap::kind() const {
    return cairo_image_surface_get_format(surface()) == CAIRO_FORMAT_RGB24 ? Kind::Opaque : Kind::Translucent;
}

std::size_t Bitmap::byteCount() const {
    const auto [width, height] = size();
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL;
}

Bitmap Bitmap::part(const PixelRect& area) const {
    const PixelSize whole = size();
    // The limits are compared by subtraction, so that a large width cannot overflow: in a bitmap
    // 100 wide, left 90 leaves room for 10. A bitmap without pixels has size 0 and ends here as
    // well.
    if (area.size.isEmpty() || area.left < 0 || area.top < 0 || area.size.width > whole.width - area.left ||
        area.size.height > whole.height - area.top)
        return {};

    const Bitmap view(pixels() + area.top * stride() + area.left * BYTES_PER_PIXEL, area.size, stride(), kind());
    Bitmap result;
    // The pointer leads to the view's surface but counts references to the pair. That keeps the
    // surface alive together with this bitmap, which holds the pixels under it.
    result.surface_ = {std::make_shared<std::pair<Bitmap, Bitmap>>(*this, view), view.surface()};
    return result;
}

void Bitmap::resampleFrom(const Bitmap& source) {
    const Painter cairo = painter();
    const auto [width, height] = size();
    // Cairo's good filter averages every source pixel only below three quarters; above that it is bilinear.
    setStretchedSource(cairo.get(), source, {static_cast<float>(width), static_cast<float>(height)}, CAIRO_FILTER_GOOD);
    // Replaces what was there, alpha included, instead of blending over it.
    cairo_set_operator(cairo.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cairo.get());
}

void Bitmap::multiplyBy(Color tint) {
    const auto [width, height] = size();
    for (int y = 0; y < height; ++y) {
        const std::span row(reinterpret_cast<std::uint32_t*>(pixels() + y * stride()), static_cast<std::size_t>(width));
        // Premultiplied channels can be scaled one by one: 200 with a factor of 128 becomes 100,
        // rounded down. Alpha gets the factor 255 and stays, so no colour can exceed it.
        for (std::uint32_t& pixel : row) {
            const auto channel = [pixel](int shift, std::uint32_t factor) {
                return ((pixel >> shift & 0xFF) * factor / 255) << shift;
            };
            pixel = channel(24, 255) | channel(16, tint.red) | channel(8, tint.green) | channel(0, tint.blue);
        }
    }
    // Cairo may hold on to what it knew of the pixels, and has to hear that they were changed
    // without it.
    cairo_surface_mark_dirty(surface());
}

void setColor(cairo_t* painter, Color color) {
    cairo_set_source_rgba(painter, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

void setStretchedSource(cairo_t* painter, const Bitmap& bitmap, Size size, cairo_filter_t filter) {
    cairo_set_source_surface(painter, bitmap.surface(), 0, 0);
    cairo_pattern_t* source = cairo_get_source(painter);
    // A pattern's matrix leads from the painter's coordinates to the source, the inverse of the
    // stretch: a bitmap 200 wide drawn 50 wide needs a factor of 4. Neither side of the size may
    // be 0.
    cairo_matrix_t toSource;
    cairo_matrix_init_scale(&toSource, bitmap.size().width / double{size.width},
                            bitmap.size().height / double{size.height});
    cairo_pattern_set_matrix(source, &toSource);
    cairo_pattern_set_filter(source, filter);
    // Without it the edges would fade into nothing.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
}

} // namespace engine
