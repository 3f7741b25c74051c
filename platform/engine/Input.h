#pragma once

// What the player does, as the window (or a test) reports it to the stage. Points are in design pixels.

#include "engine/Geometry.h"

#include <functional>
#include <string>
#include <variant>

namespace engine {

struct TouchEvent {
    enum class Phase { Began, Moved, Ended };

    Phase phase = Phase::Began;
    Vec2 point;
};

struct WheelEvent {
    Vec2 point;
    /// Positive away from the player, which shows what lies further up.
    float notches = 0;
};

enum class Key { Back, Return, Tab, BackTab, Backspace, Delete, Left, Right, Home, End };

/// Typed or pasted UTF-8 text.
struct TextEvent {
    std::string text;
    /// An input method's draft, which the next event replaces.
    bool composing = false;
};

using InputEvent = std::variant<TouchEvent, WheelEvent, Key, TextEvent>;

/// A touch is offered to the listeners from front to back, wherever it falls and whether or not their nodes are
/// visible, until `began` claims it by returning true; the descendants of a view that is still gliding are passed
/// over. Only that listener hears the rest of the touch, unless the touch is taken from it: by a view that scrolls the
/// node, once the touch turns into a drag, or by a modal node that has come in front of the node.
struct TouchListener {
    std::function<bool(Vec2)> began;
    std::function<void(Vec2)> moved;
    std::function<void(Vec2)> ended;
    /// Runs in place of `ended` when the touch is taken from the listener.
    std::function<void()> cancelled;
};

} // namespace engine
