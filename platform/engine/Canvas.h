#pragma once

// What nodes draw on. Rectangles are in design pixels of the screen.
//
// Pictures and texts are prepared once at the size that they have on the target, and then copied onto whole pixels.
// Only while their scale is changing are they stretched on the fly.

#include "engine/Geometry.h"

#include <memory>
#include <optional>

namespace engine {

class Bitmap;
struct PixelSize;

class Canvas {
public:
    enum class Blend { Over, Add };
    /// A still has no next frame in which to draw again what it stretched in haste.
    enum class Purpose { Still, Animation };

    /// A screen of `designSize` covers all of `target`, which starts black.
    Canvas(const Bitmap& target, Size designSize, Purpose purpose);
    ~Canvas();

    void fill(const Rect& area, Color color);
    /// Narrows what is drawn to `area`, until the matching `popClip`.
    void pushClip(const Rect& area);
    void popClip();

    Purpose purpose() const { return purpose_; }
    /// Pixels of the target to a design pixel.
    Vec2 density() const { return density_; }
    /// What the clip leaves of the screen.
    const Rect& visibleArea() const;
    /// Rounded up, so that neighbours leave no gap.
    PixelSize pixelSize(Size size) const;

    /// Copies pixel for pixel, to the whole pixel nearest to `topLeft`.
    void copy(const Bitmap& bitmap, Vec2 topLeft, std::uint8_t opacity);
    void stretch(const Bitmap& bitmap, const Rect& area, std::uint8_t opacity);
    /// Paints `color` through the bitmap's alpha.
    void stamp(const Bitmap& shape, Vec2 centre, Color color, Blend blend);

private:
    struct State;

    Vec2 toPixels(Vec2 point) const;
    void outline(const Rect& area, float minimumSide);

    std::unique_ptr<State> state_;
    Size designSize_;
    Vec2 density_;
    Purpose purpose_;
};

/// Tells a node whether its scale differs from that of the frame before.
class ZoomWatch {
public:
    bool isZooming(const Canvas& canvas, Vec2 scale);
    /// The same, without taking note of the scale.
    bool wouldZoom(const Canvas& canvas, Vec2 scale) const;

private:
    std::optional<Vec2> lastScale_;
};

} // namespace engine
