#pragma once

// The callbacks of one attempt to find an opponent. Any of them may be empty.

#include <functional>
#include <string>

namespace kwizendor {

struct ListenerPartidas {
    /// This device has joined a room that now holds two players.
    std::function<void(const std::string& nombreJugador1)> onEmpezarPartida;
    /// A random join found no room, or found one whose creator has gone.
    std::function<void()> onNoRandom;
    /// The room was created, or could not be; or the room asked for by name no longer exists.
    std::function<void()> onEsperando;
};

} // namespace kwizendor
