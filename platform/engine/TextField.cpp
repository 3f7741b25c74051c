/*
 * Keeps one line of valid UTF-8 with a caret, and shows it through a `TextBlock` that is laid out
 * on demand. Typing and deleting pass through `edit`, which alone calls `onChanged`. Each change
 * ends in `refresh`, which drops the layout, and the next use of `block` builds it again. Three
 * texts must be kept apart: `text_`, the draft inserted at the caret, and the disguised form on
 * show, whose byte offsets differ from those of `text_`.
 */
#include "engine/TextField.h"

#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/backend/TextBlock.h"
#include "engine/backend/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view BLINK_TIMER = "caret";
constexpr Seconds BLINK_INTERVAL{0.53};
constexpr std::string_view PASSWORD_DOT = "•";
constexpr float CARET_WIDTH = 3;
/// Between a scrolling line and the sides of its field.
constexpr float PADDING = 18;
/// In characters. Keeps a stray paste from swamping a field that has no limit.
constexpr std::size_t LONGEST_TEXT = 10'000;

/// Valid text on one line, without control characters.
std::string typeable(std::string_view text) {
    std::string line = utf8::repair(text);
    // Line breaks at the end are dropped, while those inside become spaces: "a\nb\n" gives "a b".
    // This has to come before the replacement, or a pasted line would end in a space.
    line.erase(line.find_last_not_of("\r\n") + 1);
    std::ranges::replace_if(
        line, [](char byte) { return byte == '\n' || byte == '\t'; }, ' ');
    // Removes what the replacement left, such as the "\r" of a "\r\n". Only ASCII control
    // characters match, so the bytes of longer characters stay whole.
    std::erase_if(line, [](char byte) { return g_ascii_iscntrl(byte); });
    return line;
}

} // namespace

TextField::TextField(Options options) : options_(std::move(options)) {
    setAnchor(CENTRED).setSize(options_.size);
    if (!options_.background.empty()) {
        Sprite& background = add(make<Sprite>(options_.background), -1);
        background.stretchTo(options_.size);
        background.setPosition(options_.size.centre());
    }
    onTouch({.began = [this](Vec2 point) { return press(point); }});
}

TextField::~TextField() = default;

void TextField::setText(std::string text) {
    text = typeable(text);
    if (text == text_)
        return;
    text_ = std::move(text);
    draft_.clear();
    moveCaret(text_.size());
}

void TextField::setStyle(TextStyle style) {
    options_.style = std::move(style);
    refresh();
}

bool TextField::press(Vec2 point) {
    if (!isShown() || !contains(point))
        return false;
    std::size_t index = 0;
    if (!text_.empty()) {
        // The offset counts bytes of the text on show, so it is turned into a number of characters
        // before it is used on `text_`. In a password "ab", a touch after the first dot gives
        // offset 3, which is one character, and so byte 1 of `text_`.
        const std::size_t offset = block().offsetAt((toScreen() * blockToField()).inverse().apply(point));
        index = utf8::length(disguised(text_).substr(0, offset));
    }
    // A draft has shifted the text, and ends here.
    const bool composing = !std::exchange(draft_, {}).empty();
    moveCaret(composing ? caret_ : utf8::offsetOf(text_, index));
    stage().setFocus(this);
    return true;
}

void TextField::focusChanged(bool focused) {
    focused_ = focused;
    draft_.clear();
    refresh();
    if (const auto handler = onFocusChanged)
        handler(focused);
}

void TextField::handleKey(Key key) {
    // Steps go by whole characters though the caret counts bytes. In "aé" with the caret at 3,
    // `index` is 2 and `before` is 1, so Backspace removes both bytes of the "é".
    const std::size_t index = utf8::length(std::string_view(text_).substr(0, caret_));
    const std::size_t before = index == 0 ? 0 : utf8::offsetOf(text_, index - 1);
    const std::size_t after = utf8::offsetOf(text_, index + 1);
    switch (key) {
    case Key::Backspace:
        return edit(before, caret_, {});
    case Key::Delete:
        return edit(caret_, after, {});
    case Key::Left:
        return moveCaret(before);
    case Key::Right:
        return moveCaret(after);
    case Key::Home:
        return moveCaret(0);
    case Key::End:
        return moveCaret(text_.size());
    case Key::Return:
        if (const auto handler = onReturn)
            handler();
        else
            stage().setFocus(nullptr);
        return;
    default:
        return;
    }
}

void TextField::handleText(const TextEvent& event) {
    const std::size_t limit = options_.maxLength > 0 ? static_cast<std::size_t>(options_.maxLength) : LONGEST_TEXT;
    std::string typed = typeable(event.text);
    // Cuts the input to the room left, at a character boundary: a limit of 10 with 8 characters
    // present admits two. The `min` keeps the subtraction from wrapping when `setText` has put in
    // more than the limit.
    typed.resize(utf8::offsetOf(typed, limit - std::min(limit, utf8::length(text_))));

    draft_ = event.composing ? typed : "";
    // Needed even when a commit follows: `edit` returns early on empty text, and a draft that was
    // given up would stay on show.
    refresh();
    if (!event.composing)
        edit(caret_, caret_, typed);
}

void TextField::edit(std::size_t from, std::size_t to, std::string_view replacement) {
    if (from == to && replacement.empty())
        return;
    text_.replace(from, to - from, replacement);
    moveCaret(from + replacement.size());
    // Copies, because the handler may replace itself or the text.
    if (const auto handler = onChanged)
        handler(std::string(text_));
}

void TextField::moveCaret(std::size_t index) {
    // Must lie on a character boundary within `text_`. Whoever changes `text_` calls this before
    // the next layout, because `block` inserts the draft at the caret and `insert` throws beyond
    // the end.
    caret_ = index;
    refresh();
}

void TextField::refresh() {
    block_.reset();
    caretLit_ = focused_;
    // Starting the timer afresh gives the lit caret a full interval after each change, so it does
    // not vanish while the player types.
    stopTimer(BLINK_TIMER);
    if (focused_)
        startTimer(BLINK_TIMER, BLINK_INTERVAL, [this] { change(caretLit_, !caretLit_); });
    invalidate();
}

std::string TextField::disguised(std::string_view text) const {
    if (!options_.password)
        return std::string(text);
    std::string dots;
    for (std::size_t count = utf8::length(text); count > 0; --count)
        dots += PASSWORD_DOT;
    return dots;
}

// The reference holds only until the next `refresh`, which destroys the block.
const TextBlock& TextField::block() const {
    if (block_)
        return *block_;
    TextStyle style = options_.style;
    std::string shown = disguised(std::string(text_).insert(caret_, draft_));
    // Unless it starts at the left, the placeholder would have the caret in its midst.
    if (shown.empty() && (!focused_ || style.hAlign == HAlign::Left)) {
        shown = options_.placeholder;
        style.color = options_.placeholderColor;
        // Without a box of its own, the placeholder is laid out as a single line as wide as the
        // text area.
        if (style.box == Size()) {
            style.box.width = textArea().size.width;
            style.singleLine = true;
        }
    }
    block_ = std::make_unique<TextBlock>(shown, std::move(style));
    return *block_;
}

Rect TextField::caretInBlock() const {
    // The caret stands behind the draft. Its offset is measured in the disguised text, because
    // that is what the block was built from.
    const Rect line = block().caretAt(disguised(text_.substr(0, caret_) + draft_).size());
    return {line.origin - Vec2{CARET_WIDTH / 2, 0}, {CARET_WIDTH, line.size.height}};
}

Rect TextField::textArea() const {
    // Narrow fields give up less: one 40 wide has 10 on each side, and from 72 upwards it is the
    // full 18. Text with a box needs none.
    const float padding = options_.style.box.width > 0 ? 0 : std::min(PADDING, size().width / 4);
    return {{padding, 0}, {size().width - 2 * padding, size().height}};
}

Transform TextField::blockToField() const {
    const Vec2 centred = size().centre() - block().size().centre();
    if (options_.style.box.width > 0)
        return {centred};

    const Rect area = textArea();
    const float spare = area.size.width - block().size().width;
    // Text that fits is not scrolled; the alignment decides how much of the spare room goes before
    // it.
    if (spare >= 0)
        return {{area.left() + spare * leadingShare(options_.style.hAlign), centred.y}};
    const float caret = focused_ ? caretInBlock().centre().x : 0;
    // The clamp scrolls just far enough to keep the caret in view, and the `min` leaves no gap
    // after the end of the text. With a text 500 wide in an area of 300 and the caret at 450, a
    // scroll of 0 becomes 150; the most it can be is 200. Without the focus the caret counts as 0,
    // which brings the line back to its start.
    scroll_ = std::min(std::clamp(scroll_, caret - area.size.width, caret), -spare);
    return {{area.left() - scroll_, centred.y}};
}

void TextField::prepare(Canvas& canvas, const Transform& toScreen) const {
    canvas.pushClip(clipOn(toScreen));
    block().prepare(canvas, toScreen * blockToField());
    canvas.popClip();
}

Rect TextField::clipOn(const Transform& toScreen) const {
    // The caret is centred on its position and would be cut at either edge of the area without
    // this margin.
    return toScreen.apply(textArea().grown({CARET_WIDTH, 0}));
}

void TextField::draw(Canvas& canvas, const Transform& toScreen) const {
    const Transform blockToScreen = toScreen * blockToField();
    canvas.pushClip(clipOn(toScreen));
    if (!block().draw(canvas, blockToScreen, opacity()))
        invalidate();
    if (caretLit_)
        canvas.fill(blockToScreen.apply(caretInBlock()), options_.style.color.withAlpha(opacity()));
    canvas.popClip();
}

} // namespace engine
