#pragma once

// Whether a window is on the screen, as the display itself tells it.

#include <SDL.h>

namespace engine {

/// Mapped and viewable, on X11: SDL's own flags can be out of date there, since its restore of a window takes the
/// display's report that the window is mapped again for itself, and a window manager may unmap a window without
/// telling SDL it was minimised. Elsewhere, shown and not minimised as SDL knows it.
bool isOnScreen(SDL_Window* window);

} // namespace engine
