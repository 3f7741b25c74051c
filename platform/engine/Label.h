#pragma once

// Text, centred on its position. With a box it wraps, aligns and shrinks to fit; without one it is as large as its
// text.

#include "engine/Node.h"

namespace engine {

class TextBlock;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

struct TextStyle {
    /// A font file; empty for the system font.
    std::string font;
    /// Design pixels to the em.
    float size = 32;
    Color color = WHITE;
    /// A side of 0 takes the text's own extent.
    Size box;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    /// Offset of a dark shadow; (0, 0) for none.
    Vec2 shadow;
    /// Shrinks the text rather than wrapping it.
    bool singleLine = false;

    bool operator==(const TextStyle&) const = default;
};

class Label : public Node {
public:
    Label(std::string text, TextStyle style);
    ~Label() override;

    const std::string& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    void setText(std::string text);
    void setStyle(TextStyle style);
    void setColor(Color color);
    Size size() const override;

    /// Where the glyphs lie on the screen.
    Rect inkBounds() const;
    /// The size that the text is drawn at, after shrinking.
    float drawnSize() const;
    /// True when the text does not fit its box even at the smallest size.
    bool isCutOff() const;

protected:
    void prepare(Canvas& canvas, const Transform& toScreen) const override;
    void draw(Canvas& canvas, const Transform& toScreen) const override;

private:
    /// The rows of a list that are out of sight need no layout.
    bool isUnlaidAndOutOfSight(const Canvas& canvas, const Transform& toScreen) const;
    /// Laid out when first needed.
    const TextBlock& block() const;

    std::string text_;
    TextStyle style_;
    mutable std::unique_ptr<TextBlock> block_;
};

} // namespace engine
