#pragma once

// A handle to pixels in memory: 32-bit premultiplied ARGB, counted from the top left. Copies share the pixels.

#include "engine/Geometry.h"

#include <cairo.h>

#include <memory>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the generated comparison with 0 for a pointer.
    auto operator<=>(const PixelSize&) const = default;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    PixelSize size;

    bool operator==(const PixelRect&) const = default;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

class Bitmap {
public:
    static constexpr int BYTES_PER_PIXEL = 4;
    /// No picture or text is larger than this each way.
    static constexpr int MAX_SIDE = 8192;

    /// An opaque bitmap ignores its alpha bytes, and is copied rather than blended.
    enum class Kind { Opaque, Translucent };

    /// No pixels.
    Bitmap() = default;
    /// Starts black, or clear.
    Bitmap(PixelSize size, Kind kind);
    /// Over pixels that someone else keeps alive.
    Bitmap(std::uint8_t* pixels, PixelSize size, int stride, Kind kind);
    /// For a thread whose bitmaps another frees: from now on it maps their large pixels from the system each on their
    /// own, so that they go back to it when freed.
    static void mapLargePixelsOnThisThread();

    explicit operator bool() const { return surface_ != nullptr; }
    cairo_surface_t* surface() const { return surface_.get(); }
    PixelSize size() const;
    Kind kind() const;
    std::uint8_t* pixels() const { return cairo_image_surface_get_data(surface()); }
    int stride() const { return cairo_image_surface_get_stride(surface()); }
    std::size_t byteCount() const;
    Painter painter() const { return {cairo_create(surface()), &cairo_destroy}; }

    /// A view that shares these pixels; none when `area` is empty or reaches outside.
    Bitmap part(const PixelRect& area) const;
    /// Replaces the pixels with `source`, resampled to this size with a good filter.
    void resampleFrom(const Bitmap& source);
    void multiplyBy(Color tint);

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

/// Sets the colour that `painter` paints with.
void setColor(cairo_t* painter, Color color);
/// Makes `painter` paint with the bitmap, stretched over the rectangle from (0, 0) to `size`.
void setStretchedSource(cairo_t* painter, const Bitmap& bitmap, Size size, cairo_filter_t filter);

} // namespace engine
