#pragma once

// The edges of the game's life: its launch, going to the background and coming back.

namespace kwizendor {

class AppDelegate {
public:
    /// Needs every engine service and the bridge. Starts the splash.
    static void alLanzar();
    static void alPasarAlFondo();
    static void alVolverAlFrente();
};

} // namespace kwizendor
