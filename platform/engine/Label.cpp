/*
 * Lays text out late: the block is built from the text and style on first need and kept until one
 * of them changes, when it is dropped and a redraw is asked for. Measuring, preparing and drawing
 * share that block. A style with a box gives its size without any layout, which lets a label that
 * is out of sight skip the work.
 */
#include "engine/Label.h"

#include "engine/backend/TextBlock.h"

namespace engine {

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    setAnchor(CENTRED);
}

Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    block_.reset();
    invalidate();
}

void Label::setStyle(TextStyle style) {
    if (style == style_)
        return;
    style_ = std::move(style);
    block_.reset();
    invalidate();
}

// Goes through `setStyle`, so a new colour drops the layout as well.
void Label::setColor(Color color) {
    TextStyle style = style_;
    style.color = color;
    setStyle(std::move(style));
}

const TextBlock& Label::block() const {
    if (!block_)
        block_ = std::make_unique<TextBlock>(text_, style_);
    return *block_;
}

Size Label::size() const {
    return style_.box.isEmpty() ? block().size() : style_.box;
}

Rect Label::inkBounds() const {
    return toScreen().apply(block().ink());
}

float Label::drawnSize() const {
    return block().fontSize();
}

bool Label::isCutOff() const {
    return block().isCutOff();
}

bool Label::isUnlaidAndOutOfSight(const Canvas& canvas, const Transform& toScreen) const {
    return !block_ && !toScreen.apply(Rect{{}, size()}).overlaps(canvas.visibleArea());
}

void Label::prepare(Canvas& canvas, const Transform& toScreen) const {
    // On the main thread, while the pictures are being decoded.
    if (!isUnlaidAndOutOfSight(canvas, toScreen))
        block().prepare(canvas, toScreen);
}

void Label::draw(Canvas& canvas, const Transform& toScreen) const {
    if (isUnlaidAndOutOfSight(canvas, toScreen))
        return;
    // When the block reports false, another frame is asked for, in which it tries again.
    if (!block().draw(canvas, toScreen, opacity()))
        invalidate();
}

} // namespace engine
