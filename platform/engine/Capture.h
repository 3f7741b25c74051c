#pragma once

// A still of the stage as it is now. It needs no window and no display.

#include "engine/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Bitmap;

class Capture {
public:
    /// `density` is in pixels to a design pixel.
    explicit Capture(float density = 1);

    int width() const;
    int height() const;
    /// The pixel at a point of the screen, in design pixels.
    Color colorAt(Vec2 point) const;
    /// Row after row, from the top left.
    std::vector<Color> pixels() const;
    /// `path` is a full one. False, with a log line, on failure.
    bool savePng(const std::string& path) const;

private:
    Color pixel(int x, int y) const;

    std::shared_ptr<const Bitmap> bitmap_;
    float density_;
};

} // namespace engine
