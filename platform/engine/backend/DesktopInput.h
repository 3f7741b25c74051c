#pragma once

// Turns SDL's mouse, keyboard and input method events into the stage's input.

#include "engine/Input.h"

#include <SDL.h>

#include <optional>

namespace engine {

class DesktopInput {
public:
    /// Nothing for an event that means nothing to the stage.
    std::optional<InputEvent> translate(const SDL_Event& event, const Transform& windowToStage);
    /// Puts the input method's candidates beside the field that has the keyboard.
    void followFocus(const Transform& stageToWindow);

private:
    std::optional<InputEvent> translateKey(const SDL_KeyboardEvent& event) const;

    bool touching_ = false;
    /// The keys belong to the input method meanwhile.
    bool composing_ = false;
    /// Empty while no field has the keyboard.
    std::optional<Rect> field_;
};

} // namespace engine
