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

    const std::string& text() const;
    /// Does not call `onChanged`.
    void setText(std::string text);
    const Options& options() const;

    /// After each keystroke that changed the text.
    std::function<void(const std::string&)> onChanged;
    /// The return key, and nothing else.
    std::function<void()> onReturn;
    std::function<void(bool focused)> onFocusChanged;

protected:
    void focusChanged(bool focused) override;
    void handleKey(Key key) override;
    void handleText(const TextEvent& event) override;
};

} // namespace engine
