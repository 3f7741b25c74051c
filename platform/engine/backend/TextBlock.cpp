/*
 * Turns a text and its style into a Pango layout with a font size and an origin in design pixels.
 * The layout's own font is never resized: `fontSize_` only changes the factor between layout units
 * and design pixels. The constructor runs `setText`, `fit` and `align` in that order, as each
 * builds on the state the one before left. Caret queries then convert through the same factor and
 * origin.
 */
#include "engine/backend/TextBlock.h"

#include "engine/backend/Utf8.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Of the style's size; a text that needs less is cut off.
constexpr float SMALLEST_SHARE = 0.55F;
// The search spans 45% of the style's size, so five halvings narrow it to 1/32 of that: for size
// 40, from 22 to 40, within about 0.56.
constexpr int SHRINK_HALVINGS = 5;
constexpr float MIN_FONT_SIZE = 1;
/// Between lines, in ems.
constexpr float LEADING = 0.18F;
/// In design pixels.
constexpr float FIT_SLACK = 0.5F;

} // namespace

TextBlock::TextBlock(std::string_view text, TextStyle style) : style_(std::move(style)) {
    style_.size = std::max(style_.size, MIN_FONT_SIZE);
    std::string valid = utf8::repair(text);
    if (style_.singleLine)
        std::ranges::replace(valid, '\n', ' ');

    setText(valid, FontChoice::Own);
    fit();
    if (pango_layout_get_unknown_glyphs_count(layout_.get()) > 0) {
        // A single missing glyph moves the whole text to the wider choice of fonts. The layout is
        // then a new one with other metrics, so fitting starts afresh.
        setText(valid, FontChoice::WithSystemFonts);
        fit();
    }
    align();
}

void TextBlock::setText(const std::string& text, FontChoice choice) {
    constexpr std::array ALIGNMENTS{PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    fonts_ = choice;
    layout_ = makeLayout(style_.font, choice);
    pango_layout_set_text(layout_.get(), text.data(), static_cast<int>(text.size()));
    pango_layout_set_spacing(layout_.get(), static_cast<int>(LEADING * LAYOUT_EM * PANGO_SCALE));
    pango_layout_set_alignment(layout_.get(), ALIGNMENTS.at(static_cast<std::size_t>(style_.hAlign)));

    const std::unique_ptr<PangoAttrList, decltype(&pango_attr_list_unref)> attributes(pango_attr_list_new(),
                                                                                      &pango_attr_list_unref);
    // Joined letters are hard to read at small sizes, and hide the caret's place. A hyphen would pass for typed text.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0"));
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout_.get(), attributes.get());
}

// A smaller size makes the same box span more layout units: at half the size, lines wrap at twice
// the width. A word that still sticks out fails the width test. A side of zero or less sets no
// limit.
bool TextBlock::tryFontSize(float size) {
    fontSize_ = size;
    if (wraps())
        pango_layout_set_width(layout_.get(), static_cast<int>(style_.box.width / unit()));
    PangoRectangle extent;
    pango_layout_get_extents(layout_.get(), nullptr, &extent);
    const auto fits = [this](int length, float room) {
        return room <= 0 || static_cast<float>(length) * unit() <= room + FIT_SLACK;
    };
    return fits(extent.width, style_.box.width) && fits(extent.height, style_.box.height);
}

bool TextBlock::shrinkToFit() {
    if (tryFontSize(style_.size))
        return true;
    float fitting = style_.size * SMALLEST_SHARE;
    if (!tryFontSize(fitting))
        return false;

    float tooLarge = style_.size;
    for (int halving = 0; halving < SHRINK_HALVINGS; ++halving) {
        const float middle = (fitting + tooLarge) / 2;
        (tryFontSize(middle) ? fitting : tooLarge) = middle;
    }
    // The last size tried may have been too large, so the layout is set back to the best one.
    return tryFontSize(fitting);
}

void TextBlock::fit() {
    // A word is broken only when the box may grow, or when shrinking does not make the word fit.
    cutOff_ = false;
    if (style_.box.height > 0 && shrinkToFit())
        return;
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    if (shrinkToFit())
        return;

    cutOff_ = true;
    if (style_.box.width <= 0)
        return;
    // `shrinkToFit` has failed, so `fontSize_` is at its smallest. A single line had no width
    // until now, but the ellipsis needs one.
    pango_layout_set_width(layout_.get(), static_cast<int>(style_.box.width / unit()));
    pango_layout_set_height(layout_.get(), wraps() ? static_cast<int>(style_.box.height / unit()) : 0);
    pango_layout_set_ellipsize(layout_.get(), PANGO_ELLIPSIZE_END);
}

void TextBlock::align() {
    PangoRectangle glyphs;
    PangoRectangle lines;
    pango_layout_get_extents(layout_.get(), &glyphs, &lines);
    // `origin_` must still be zero here, as `toBlock` adds it; `ink_` is taken once the origin is
    // final.
    const Rect extent = toBlock(lines);
    size_ = {style_.box.width > 0 ? style_.box.width : extent.size.width,
             style_.box.height > 0 ? style_.box.height : extent.size.height};
    // Taking off the left edge undoes the shift Pango gave to aligned lines. Vertically, a text 40
    // high, centred in a box of 100, has its top at 100 - 60 / 2 = 70.
    origin_ = {(size_.width - extent.size.width) * leadingShare(style_.hAlign) - extent.left(),
               size_.height - (size_.height - extent.size.height) * leadingShare(style_.vAlign)};
    ink_ = toBlock(glyphs);
}

Rect TextBlock::toBlock(const PangoRectangle& area) const {
    const auto length = [this](int units) { return static_cast<float>(units) * unit(); };
    return {origin_ + Vec2{length(area.x), -length(area.y + area.height)}, {length(area.width), length(area.height)}};
}

Rect TextBlock::caretAt(std::size_t offset) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(offset), &caret, nullptr);
    return toBlock(caret);
}

std::size_t TextBlock::offsetAt(Vec2 point) const {
    int offset = 0;
    int charactersFurther = 0;
    pango_layout_xy_to_index(layout_.get(), static_cast<int>((point.x - origin_.x) / unit()),
                             static_cast<int>((origin_.y - point.y) / unit()), &offset, &charactersFurther);
    const char* text = pango_layout_get_text(layout_.get());
    // Pango gives the start of the character hit and how many characters to step on from there.
    // They may take several bytes each.
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text + offset, charactersFurther) - text);
}

} // namespace engine
