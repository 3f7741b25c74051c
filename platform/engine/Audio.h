#pragma once

// Sound as the game sees it. Playbacks overlap freely; an identifier whose playback is over is ignored.

#include "engine/Service.h"

#include <string>

namespace engine {

class Audio : public Service<Audio> {
public:
    static constexpr int NO_PLAYBACK = -1;

    virtual ~Audio() = default;

    /// Plays an asset once at full volume. Gives the playback's identifier, or `NO_PLAYBACK` when it cannot be played.
    virtual int play(const std::string& file) = 0;
    virtual void stop(int playback) = 0;
    virtual void resume(int playback) = 0;
    /// From 0 to 1.
    virtual void setVolume(int playback, float volume) = 0;
    /// Holds every playback, or lets them all go on.
    virtual void setPaused(bool paused) = 0;
};

inline Audio& audio() {
    return Audio::current();
}

} // namespace engine
