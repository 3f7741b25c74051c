#pragma once

// An edit box, centred on its position. A touch gives it the keyboard.

#include "engine/Focusable.h"
#include "engine/Label.h"

namespace engine {

class TextField : public Focusable {
public:
    struct Options {
        Size size;
        /// A picture that is stretched behind the text; empty for none.
        std::string background;
        /// With a box, the text wraps and aligns in it, centred on the field; without one it is a scrolling line.
        TextStyle style;
        std::string placeholder;
        Color placeholderColor = GREY;
        /// In characters; 0 for no limit.
        int maxLength = 0;
        bool password = false;
    };

    explicit TextField(Options options);
    ~TextField() override;

    const std::string& text() const { return text_; }
    /// Does not call `onChanged`.
    void setText(std::string text);
    void setStyle(TextStyle style);
    const Options& options() const { return options_; }

    /// After each keystroke that changed the text.
    std::function<void(const std::string&)> onChanged;
    /// The return key, and nothing else. Without it the return key ends the editing, as a phone's done key does.
    std::function<void()> onReturn;
    std::function<void(bool focused)> onFocusChanged;

protected:
    void prepare(Canvas& canvas, const Transform& toScreen) const override;
    void draw(Canvas& canvas, const Transform& toScreen) const override;
    void focusChanged(bool focused) override;
    void handleKey(Key key) override;
    void handleText(const TextEvent& event) override;

private:
    bool press(Vec2 point);
    /// Puts `replacement` in place of the bytes from `from` up to `to`, as the player's doing.
    void edit(std::size_t from, std::size_t to, std::string_view replacement);
    void moveCaret(std::size_t index);
    /// Forgets the layout and lights the caret, after a change to what is shown.
    void refresh();

    /// Text as it appears: dots in a password field.
    std::string disguised(std::string_view text) const;
    const TextBlock& block() const;
    Rect caretInBlock() const;
    /// The part of the field that shows text.
    Rect textArea() const;
    /// What the text is clipped to on the screen, room for the caret included.
    Rect clipOn(const Transform& toScreen) const;
    /// From the block's space to the field's, scrolled so that the caret shows.
    Transform blockToField() const;

    Options options_;
    std::string text_;
    /// What an input method is composing at the caret.
    std::string draft_;
    /// In bytes of `text_`.
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool caretLit_ = false;
    mutable float scroll_ = 0;
    mutable std::unique_ptr<TextBlock> block_;
};

} // namespace engine
