/*
 * Asks the X server about the window where there is one, and falls back on SDL's flags otherwise.
 */
#include "engine/backend/WindowState.h"

#include <SDL_syswm.h>

namespace engine {

bool isOnScreen(SDL_Window* window) {
    SDL_SysWMinfo system;
    // SDL reads this version to know the structure's layout, so it must be set before the call.
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes;
        return XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes) != 0 &&
               attributes.map_state == IsViewable;
    }
    const Uint32 flags = SDL_GetWindowFlags(window);
    return (flags & SDL_WINDOW_SHOWN) != 0 && (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

} // namespace engine
