/*
 * Draws rectangles and bitmaps with cairo, turning design coordinates, whose y grows upwards, into
 * target pixels, whose y grows downwards. The clips stack holds the visible area in design units
 * and moves in step with cairo's saved states, so pushClip and popClip must pair up. The drawing
 * methods share one painter, and each leaves its operator and transformation as it found them.
 */
#include "engine/Canvas.h"

#include "engine/backend/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// In pixels; keeps a float's error from adding a whole row.
constexpr float ROUNDING_SLACK = 0.01F;

/// Halves always go the same way, so that what moves together stays together.
float nearest(float value) {
    // Both 2.5 and -2.5 go up, to 3 and -2, where std::round would send the second to -3.
    return std::floor(value + 0.5F + ROUNDING_SLACK);
}

} // namespace

struct Canvas::State {
    Painter painter;
    std::vector<Rect> clips;
};

Canvas::Canvas(const Bitmap& target, Size designSize, Purpose purpose)
    : state_(std::make_unique<State>(State{target.painter(), {Rect{{}, designSize}}})),
      designSize_(designSize), density_{static_cast<float>(target.size().width) / designSize.width,
                                        static_cast<float>(target.size().height) / designSize.height},
      purpose_(purpose) {
    // Needs state_, designSize_ and density_ in place, as it goes through toPixels and the clip
    // stack.
    fill(visibleArea(), BLACK);
}

Canvas::~Canvas() = default;

Vec2 Canvas::toPixels(Vec2 point) const {
    // On a screen 720 high at density 1.5, y = 700 lies 20 below the top, which is pixel row 30.
    return Vec2{point.x, designSize_.height - point.y} * density_;
}

PixelSize Canvas::pixelSize(Size size) const {
    const auto whole = [](float pixels) { return static_cast<int>(std::ceil(pixels - ROUNDING_SLACK)); };
    return {whole(size.width * density_.x), whole(size.height * density_.y)};
}

// The reference points into the clip stack, so it holds only until the next pushClip or popClip.
const Rect& Canvas::visibleArea() const {
    return state_->clips.back();
}

// Rounds the edges and takes the sides from them, so areas that share an edge meet without gap or
// overlap. Edges at 10.4 and 20.6 become 10 and 21, a side of 11.
void Canvas::outline(const Rect& area, float minimumSide) {
    const Vec2 from = toPixels({area.left(), area.top()});
    const Vec2 to = toPixels({area.right(), area.bottom()});
    cairo_rectangle(state_->painter.get(), nearest(from.x), nearest(from.y),
                    std::max(minimumSide, nearest(to.x) - nearest(from.x)),
                    std::max(minimumSide, nearest(to.y) - nearest(from.y)));
}

void Canvas::fill(const Rect& area, Color color) {
    const Rect shown = area.intersection(visibleArea());
    // Has to come before outline, whose minimum side of 1 would give an area without width a
    // visible line.
    if (shown.size.isEmpty())
        return;
    // A hairline stays visible in a small window.
    outline(shown, 1);
    setColor(state_->painter.get(), color);
    cairo_fill(state_->painter.get());
}

void Canvas::pushClip(const Rect& area) {
    state_->clips.push_back(area.intersection(visibleArea()));
    cairo_save(state_->painter.get());
    // The new clip is already on the stack here. A minimum side of 0 lets an empty clip hide
    // everything.
    outline(visibleArea(), 0);
    cairo_clip(state_->painter.get());
}

void Canvas::popClip() {
    state_->clips.pop_back();
    cairo_restore(state_->painter.get());
}

// Paints the whole clip, but a cairo surface source is transparent beyond its own edges, so only
// the bitmap's pixels land.
void Canvas::copy(const Bitmap& bitmap, Vec2 topLeft, std::uint8_t opacity) {
    if (!bitmap)
        return;
    cairo_t* cairo = state_->painter.get();
    const Vec2 corner = toPixels(topLeft);
    cairo_set_source_surface(cairo, bitmap.surface(), nearest(corner.x), nearest(corner.y));
    cairo_paint_with_alpha(cairo, opacity / 255.0);
}

void Canvas::stretch(const Bitmap& bitmap, const Rect& area, std::uint8_t opacity) {
    const Size size{area.size.width * density_.x, area.size.height * density_.y};
    if (!bitmap || size.width < 1 || size.height < 1)
        return;
    cairo_t* cairo = state_->painter.get();
    const Vec2 corner = toPixels({area.left(), area.top()});
    // Must precede the translation, since outline works in untranslated pixels; the popClip below
    // then undoes both.
    pushClip(area);
    cairo_translate(cairo, corner.x, corner.y);
    setStretchedSource(cairo, bitmap, size, CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, opacity / 255.0);
    popClip();
}

void Canvas::stamp(const Bitmap& shape, Vec2 centre, Color color, Blend blend) {
    if (!shape)
        return;
    cairo_t* cairo = state_->painter.get();
    // The shape's size is already in target pixels, so density moves its centre but does not scale
    // it.
    const Vec2 extent{static_cast<float>(shape.size().width), static_cast<float>(shape.size().height)};
    const Vec2 corner = toPixels(centre) - extent * 0.5F;
    setColor(cairo, color);
    cairo_set_operator(cairo, blend == Blend::Add ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_mask_surface(cairo, shape.surface(), nearest(corner.x), nearest(corner.y));
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
}

bool ZoomWatch::isZooming(const Canvas& canvas, Vec2 scale) {
    // Compares before storing; the other order would never find a change. Scales of 1, 1.2 and 1.2
    // in successive animation frames give false, true and false, the first because there is
    // nothing to compare with.
    const bool zooming = wouldZoom(canvas, scale);
    lastScale_ = scale;
    return zooming;
}

bool ZoomWatch::wouldZoom(const Canvas& canvas, Vec2 scale) const {
    return canvas.purpose() == Canvas::Purpose::Animation && lastScale_.value_or(scale) != scale;
}

} // namespace engine
