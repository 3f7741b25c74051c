/*
 * Draws a laid-out text from a cached bitmap, `raster_`, which is made for one area and one pixel
 * scale. Both `prepare` and `draw` ask `shownArea` whether anything would show, then remake the
 * bitmap if its area or scale differs. While the view zooms, `draw` may stretch the old pixels
 * instead and returns false to ask for another drawing.
 */
#include "engine/backend/TextBlock.h"

#include <pango/pangocairo.h>

#include <cmath>

namespace engine {
namespace {

/// Pixels around the glyphs, for their soft edges and for moving baselines onto whole pixels.
constexpr float MARGIN = 2;
/// While zooming, pixels are made anew once they would be enlarged by more than this.
constexpr float MAX_ENLARGEMENT = 1.3F;
constexpr std::uint8_t SHADOW_ALPHA = 150;

} // namespace

std::optional<Rect> TextBlock::shownArea(const Canvas& canvas, const Transform& toScreen) const {
    const Vec2 pixelScale = toScreen.scale * canvas.density();
    // The scales must be positive before `rasterArea` divides by them.
    if (ink_.size.isEmpty() || pixelScale.x <= 0 || pixelScale.y <= 0)
        return std::nullopt;
    const Rect area = rasterArea(canvas, toScreen);
    if (area.size.isEmpty() || !toScreen.apply(area).overlaps(canvas.visibleArea()))
        return std::nullopt;
    return area;
}

void TextBlock::rasteriseIfChanged(const Rect& area, Vec2 pixelScale) const {
    // Text and style are fixed after construction, so only area and scale can make the pixels
    // stale. Opacity is applied when copying.
    if (raster_.pixelScale != pixelScale || raster_.area != area)
        rasterise(area, pixelScale);
}

void TextBlock::prepare(const Canvas& canvas, const Transform& toScreen) const {
    if (zoom_.wouldZoom(canvas, toScreen.scale))
        return;
    if (const auto area = shownArea(canvas, toScreen))
        rasteriseIfChanged(*area, toScreen.scale * canvas.density());
}

bool TextBlock::draw(Canvas& canvas, const Transform& toScreen, std::uint8_t opacity) const {
    const bool zooming = zoom_.isZooming(canvas, toScreen.scale);
    const auto area = shownArea(canvas, toScreen);
    if (!area)
        return true;
    const Vec2 pixelScale = toScreen.scale * canvas.density();
    // Pixels made at scale 2 are stretched up to 2.6 and made anew beyond that. Shrinking has no
    // limit. Before the first rasterising the stored scale is zero, so this test fails and pixels
    // get made.
    if (zooming && pixelScale.x <= raster_.pixelScale.x * MAX_ENLARGEMENT) {
        const auto [width, height] = raster_.bitmap.size();
        // The bitmap was rounded up to whole pixels, so it covers slightly more than its area:
        // 10.3 wide at scale 2 needs 21 pixels, which cover 10.5. The excess hangs below and to
        // the right, as the top left is fixed.
        const Size covered{static_cast<float>(width) / raster_.pixelScale.x,
                           static_cast<float>(height) / raster_.pixelScale.y};
        const Vec2 corner{raster_.area.left(), raster_.area.top() - covered.height};
        canvas.stretch(raster_.bitmap, toScreen.apply(Rect{corner, covered}), opacity);
        return false;
    }
    rasteriseIfChanged(*area, pixelScale);
    const Rect onScreen = toScreen.apply(*area);
    canvas.copy(raster_.bitmap, {onScreen.left(), onScreen.top()}, opacity);
    return true;
}

Rect TextBlock::rasterArea(const Canvas& canvas, const Transform& toScreen) const {
    const Vec2 pixelScale = toScreen.scale * canvas.density();
    // The margin is in pixels but the shadow in design pixels: at scale 2, a shadow of 3 gives 2 /
    // 2 + 3 = 4. Absolute values make room whichever way it falls.
    const Rect area = ink_.grown(
        {MARGIN / pixelScale.x + std::abs(style_.shadow.x), MARGIN / pixelScale.y + std::abs(style_.shadow.y)});
    const bool huge =
        area.size.width * pixelScale.x > Bitmap::MAX_SIDE || area.size.height * pixelScale.y > Bitmap::MAX_SIDE;
    // Only an oversized area is clipped to the view. Clipping makes it depend on the text's
    // position, so moving the text would remake the pixels.
    return huge ? area.intersection(toScreen.inverse().apply(canvas.visibleArea())) : area;
}

void TextBlock::rasterise(const Rect& area, Vec2 pixelScale) const {
    const PixelSize size{static_cast<int>(std::ceil(area.size.width * pixelScale.x)),
                         static_cast<int>(std::ceil(area.size.height * pixelScale.y))};
    raster_ = {Bitmap(size, Bitmap::Kind::Translucent), area, pixelScale};
    const Painter cairo = raster_.bitmap.painter();
    const Vec2 corner{area.left(), area.top()};
    if (style_.shadow != Vec2()) {
        setColor(cairo.get(), BLACK.withAlpha(SHADOW_ALPHA));
        // Moving the corner back moves the glyphs forward by the shadow's offset. The text is
        // painted afterwards, to lie on top.
        paintLines(cairo.get(), corner - style_.shadow, pixelScale);
    }
    setColor(cairo.get(), style_.color);
    paintLines(cairo.get(), corner, pixelScale);
}

void TextBlock::paintLines(cairo_t* cairo, Vec2 corner, Vec2 pixelScale) const {
    const std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> lines(
        pango_layout_get_iter(layout_.get()), &pango_layout_iter_free);
    do {
        PangoRectangle extent;
        pango_layout_iter_get_line_extents(lines.get(), nullptr, &extent);
        const Vec2 start = toBlock({extent.x, pango_layout_iter_get_baseline(lines.get()), 0, 0}).origin;
        // Drops the scale left by the previous line. The baseline is placed in pixels before
        // scaling, so that rounding lands it on a whole pixel: 12.6 becomes 13.
        cairo_identity_matrix(cairo);
        cairo_move_to(cairo, (start.x - corner.x) * pixelScale.x, std::round((corner.y - start.y) * pixelScale.y));
        cairo_scale(cairo, pixelScale.x * fontSize_ / LAYOUT_EM, pixelScale.y * fontSize_ / LAYOUT_EM);

        // Outlines keep their even spacing, where shown glyphs jump to whole pixels. But emoji have no outline.
        PangoLayoutLine* line = pango_layout_iter_get_line_readonly(lines.get());
        if (fonts_ == FontChoice::Own) {
            pango_cairo_layout_line_path(cairo, line);
            cairo_fill(cairo);
        } else {
            pango_cairo_show_layout_line(cairo, line);
        }
    } while (pango_layout_iter_next_line(lines.get()));
}

} // namespace engine
