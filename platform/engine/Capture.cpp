/*
 * Draws the stage once, in the constructor, into a bitmap held here, and answers every later call
 * from that bitmap. A capture therefore keeps showing the moment it was made. Callers measure from
 * the bottom left in design pixels, while the bitmap counts rows from the top, so `colorAt`
 * converts and `pixel` reads.
 */
#include "engine/Capture.h"

#include "engine/Files.h"
#include "engine/backend/Render.h"

#include <algorithm>
#include <cmath>

namespace engine {

Capture::Capture(float density) : density_(density) {
    // Rounds to the nearest whole pixel and never gives 0: a length of 0.3 at density 1 becomes 1.
    const auto side = [density](float length) {
        return std::clamp(static_cast<int>(std::lround(length * density)), 1, Bitmap::MAX_SIDE);
    };
    const Size screen = stage().size();
    bitmap_ = std::make_shared<const Bitmap>(PixelSize{side(screen.width), side(screen.height)}, Bitmap::Kind::Opaque);
    renderStage(*bitmap_, Canvas::Purpose::Still);
}

int Capture::width() const {
    return bitmap_->size().width;
}

int Capture::height() const {
    return bitmap_->size().height;
}

Color Capture::pixel(int x, int y) const {
    // The row offset is added before the cast, so `x` then counts whole 32-bit pixels.
    const std::uint32_t rgb = reinterpret_cast<const std::uint32_t*>(bitmap_->pixels() + y * bitmap_->stride())[x];
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

Color Capture::colorAt(Vec2 point) const {
    const auto index = [this](float length, int count) {
        return std::clamp(static_cast<int>(length * density_), 0, count - 1);
    };
    // With 100 rows at density 1, a y of 0 reads row 99, and a y of 100 is clamped to index 99 and
    // reads row 0.
    return pixel(index(point.x, width()), height() - 1 - index(point.y, height()));
}

std::vector<Color> Capture::pixels() const {
    const auto [columns, rows] = bitmap_->size();
    std::vector<Color> all;
    all.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            all.push_back(pixel(x, y));
    return all;
}

bool Capture::savePng(const std::string& path) const {
    const auto append = [](void* file, const unsigned char* bytes, unsigned int count) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    return cairo_surface_write_to_png_stream(bitmap_->surface(), append, &file) == CAIRO_STATUS_SUCCESS &&
           Files::write(path, file);
}

} // namespace engine
