/*
 * Turns SDL events into the stage's input events. translate deals with the pointer and with text,
 * and passes key presses to translateKey. It has to see the events in order, because it remembers
 * whether a touch is under way and whether an input method is composing. followFocus works apart
 * from the events: it tells SDL where the focused field lies, and ends the composing state when
 * that place changes.
 */
#include "engine/backend/DesktopInput.h"

#include "engine/Stage.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct Binding {
    SDL_Keycode code;
    Key key;
    /// Holding Escape must not leave one screen after another.
    bool repeats;
};

constexpr std::array<Binding, 11> BINDINGS{{
    {SDLK_ESCAPE, Key::Back, false},
    {SDLK_AC_BACK, Key::Back, false},
    {SDLK_RETURN, Key::Return, false},
    {SDLK_KP_ENTER, Key::Return, false},
    {SDLK_TAB, Key::Tab, true},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
    {SDLK_HOME, Key::Home, true},
    {SDLK_END, Key::End, true},
}};

TextEvent pasted() {
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return {text ? text.get() : ""};
}

} // namespace

std::optional<InputEvent> DesktopInput::translate(const SDL_Event& event, const Transform& windowToStage) {
    const auto at = [&](int x, int y) {
        // Half a pixel is added to aim at the pixel's middle: the one at 0 covers 0 to 1 and is
        // taken as 0.5.
        return windowToStage.apply(Vec2{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // The margins are no part of the screen, though nodes may be parked there.
        if (event.button.button != SDL_BUTTON_LEFT ||
            !Rect{{}, stage().size()}.contains(at(event.button.x, event.button.y)))
            break;
        // Only a left press inside the stage sets this, so moves and releases without one are
        // dropped. Once set, a drag may leave the stage and still be reported.
        touching_ = true;
        return TouchEvent{TouchEvent::Phase::Began, at(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
        if (!touching_)
            break;
        // The button went up where the window could not see it, as when another program took the pointer.
        if ((event.motion.state & SDL_BUTTON_LMASK) == 0) {
            // Cleared so that a release arriving later does not end the touch a second time.
            touching_ = false;
            return TouchEvent{TouchEvent::Phase::Ended, at(event.motion.x, event.motion.y)};
        }
        return TouchEvent{TouchEvent::Phase::Moved, at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONUP:
        // The button is checked first, so releasing another one leaves the touch under way.
        if (event.button.button != SDL_BUTTON_LEFT || !std::exchange(touching_, false))
            break;
        return TouchEvent{TouchEvent::Phase::Ended, at(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
        return WheelEvent{at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
    case SDL_KEYDOWN:
        return translateKey(event.key);
    case SDL_TEXTINPUT:
        // Committed text ends the composition, so keys count again.
        composing_ = false;
        return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
        // An empty text means that the composition was given up. It is still passed on, so that
        // the stage can drop the unfinished text.
        composing_ = event.edit.text[0] != '\0';
        return TextEvent{event.edit.text, true};
    default:
        break;
    }
    return std::nullopt;
}

std::optional<InputEvent> DesktopInput::translateKey(const SDL_KeyboardEvent& event) const {
    // While text is being composed, keys such as Return and the arrows belong to the input method.
    if (composing_)
        return std::nullopt;
    const SDL_Keycode code = event.keysym.sym;
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    // Pasting is looked at before the table and also repeats while the keys are held.
    if ((code == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) || (code == SDLK_INSERT && shift))
        return pasted();

    const auto* binding = std::ranges::find(BINDINGS, code, &Binding::code);
    // A key that is not in the table gives no event here; printable ones arrive as SDL_TEXTINPUT.
    if (binding == BINDINGS.end() || (event.repeat != 0 && !binding->repeats))
        return std::nullopt;
    return binding->key == Key::Tab && shift ? Key::BackTab : binding->key;
}

void DesktopInput::followFocus(const Transform& stageToWindow) {
    const Focusable* focus = stage().focus();
    const auto field = focus ? std::optional(stageToWindow.apply(focus->bounds())) : std::nullopt;
    // Compares places in the window, not the focused objects, so a resized window counts as a
    // change too. Called every frame, this reaches SDL only when something moved.
    if (std::exchange(field_, field) == field)
        return;
    composing_ = false;
    if (!field)
        return;
    // The window's points run downwards, which has turned the rectangle over.
    const SDL_Rect area{static_cast<int>(field->left()), static_cast<int>(field->top()),
                        static_cast<int>(field->size.width), static_cast<int>(-field->size.height)};
    // The input method places its list of candidates by this rectangle.
    SDL_SetTextInputRect(&area);
}

} // namespace engine
