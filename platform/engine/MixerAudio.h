#pragma once

// Sound through SDL_mixer. The device is opened for the first sound, not at start-up; without one all is silent.

#include "engine/Audio.h"

#include <memory>
#include <optional>

namespace engine {

class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    int play(const std::string& file) override;
    void stop(int playback) override;
    void resume(int playback) override;
    void setVolume(int playback, float volume) override;
    void setPaused(bool paused) override;

private:
    class Output;

    std::optional<int> channelOf(int playback) const;

    std::unique_ptr<Output> output_;
};

} // namespace engine
