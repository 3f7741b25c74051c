#pragma once

// A text laid out in its style: wrapped, shrunk and aligned. Its space is in design pixels from the lower left of its
// box. It keeps the pixels that it was last drawn with.

#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/backend/Bitmap.h"
#include "engine/backend/Fonts.h"

namespace engine {

/// How much of the spare room lies before the text. Both alignments count start, centre, end.
template <class Align>
float leadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

class TextBlock {
public:
    TextBlock(std::string_view text, TextStyle style);

    Size size() const { return size_; }
    /// Where the glyphs lie.
    Rect ink() const { return ink_; }
    float fontSize() const { return fontSize_; }
    bool isCutOff() const { return cutOff_; }

    /// The line, of no width, in front of that byte.
    Rect caretAt(std::size_t offset) const;
    /// The byte whose caret is nearest.
    std::size_t offsetAt(Vec2 point) const;

    /// Makes the pixels that `draw` will copy, unless they are made or the text is zooming.
    void prepare(const Canvas& canvas, const Transform& toScreen) const;
    /// False when it was stretched in haste, and wants to be drawn again.
    bool draw(Canvas& canvas, const Transform& toScreen, std::uint8_t opacity) const;

private:
    /// Design pixels to a unit of the layout.
    float unit() const { return fontSize_ / LAYOUT_EM / PANGO_SCALE; }
    Rect toBlock(const PangoRectangle& area) const;
    bool wraps() const { return style_.box.width > 0 && !style_.singleLine; }

    void setText(const std::string& text, FontChoice choice);
    /// Lays the text out at that size, and tells whether it fits the box.
    bool tryFontSize(float size);
    bool shrinkToFit();
    void fit();
    void align();

    /// The part of the block to make pixels of.
    Rect rasterArea(const Canvas& canvas, const Transform& toScreen) const;
    /// The same, unless nothing of it would show.
    std::optional<Rect> shownArea(const Canvas& canvas, const Transform& toScreen) const;
    /// Makes its pixels anew unless they are of that area and scale.
    void rasteriseIfChanged(const Rect& area, Vec2 pixelScale) const;
    void rasterise(const Rect& area, Vec2 pixelScale) const;
    void paintLines(cairo_t* cairo, Vec2 corner, Vec2 pixelScale) const;

    TextStyle style_;
    Object<PangoLayout> layout_;
    FontChoice fonts_ = FontChoice::Own;
    float fontSize_ = 0;
    bool cutOff_ = false;
    Size size_;
    /// The top left of the layout.
    Vec2 origin_;
    Rect ink_;

    struct Raster {
        Bitmap bitmap;
        Rect area;
        Vec2 pixelScale;
    };
    mutable Raster raster_;
    mutable ZoomWatch zoom_;
};

} // namespace engine
