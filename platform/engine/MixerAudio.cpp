/*
 * Plays sound files on a fixed set of mixer channels and hands out a number for each playback. The
 * first `play` creates the output, which opens the device and decodes each file once. The other
 * calls look up the channel that a number still owns, and do nothing when it owns none.
 */
#include "engine/MixerAudio.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 23 ms.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNELS = 16;
constexpr int ANY_CHANNEL = -1;
constexpr int ALL_CHANNELS = -1;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA would print a dozen lines. It is there only if SDL has brought it in.
void silenceAlsa() {
    using Handler = decltype(&ignoreAlsaError);
    // Looked up by name at run time, so the program needs no link to ALSA; null means that there
    // is nothing to silence.
    if (const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
}

bool openDevice() {
    silenceAlsa();
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) != 0) {
        log("No sound: {}", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    return true;
}

} // namespace

/// The sound device, or the lack of one, and the sounds decoded for it.
class MixerAudio::Output {
public:
    // Numbers start at 0, so a table left at zeros would let the first playback match channels
    // that it does not own.
    Output() : open_(openDevice()) { playbacks_.fill(NO_PLAYBACK); }

    ~Output() {
        // Left to itself the map would be destroyed after this body, so the sounds would be freed
        // with the mixer already closed.
        sounds_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return open_; }

    int play(const std::string& file) {
        Mix_Chunk* sound = open_ ? load(file) : nullptr;
        // Fails with -1 when all 16 channels are busy; the sound is then dropped.
        const int channel = sound ? Mix_PlayChannel(ANY_CHANNEL, sound, 0) : -1;
        if (channel < 0)
            return NO_PLAYBACK;
        // A channel keeps its volume from one sound to the next, so an earlier `setVolume` would
        // carry over.
        Mix_Volume(channel, MIX_MAX_VOLUME);
        return playbacks_.at(static_cast<std::size_t>(channel)) = nextPlayback_++;
    }

    // A channel that is used again carries the newer number. If playback 3 ended on channel 0 and
    // playback 9 took it over, 3 finds nothing and can no longer stop or change 9.
    std::optional<int> channelOf(int playback) const {
        const auto found = std::ranges::find(playbacks_, playback);
        if (playback == NO_PLAYBACK || found == playbacks_.end())
            return std::nullopt;
        return static_cast<int>(found - playbacks_.begin());
    }

private:
    Mix_Chunk* load(const std::string& file) {
        // A file that is missing or cannot be decoded keeps its null entry, so it is not tried
        // again.
        const auto [entry, isNew] = sounds_.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew)
            if (const auto path = files().find(file))
                entry->second.reset(loadFile(*path));
        return entry->second.get();
    }

    /// Closes the file itself: the mixer's own closing misses it when the file cannot be decoded.
    static Mix_Chunk* loadFile(const std::string& path) {
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        if (!file)
            return nullptr;
        Mix_Chunk* sound = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
        return sound;
    }

    bool open_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> sounds_;
    /// The latest playback of each channel.
    std::array<int, CHANNELS> playbacks_{};
    int nextPlayback_ = 0;
};

MixerAudio::MixerAudio() = default;
MixerAudio::~MixerAudio() = default;

int MixerAudio::play(const std::string& file) {
    // An output whose device failed to open is kept as well, so the opening is not repeated for
    // each sound.
    if (!output_)
        output_ = std::make_unique<Output>();
    return output_->play(file);
}

void MixerAudio::stop(int playback) {
    if (const auto channel = channelOf(playback))
        Mix_HaltChannel(*channel);
}

void MixerAudio::resume(int playback) {
    if (const auto channel = channelOf(playback))
        Mix_Resume(*channel);
}

void MixerAudio::setVolume(int playback, float volume) {
    // The mixer counts in whole steps up to 128: 0.5 becomes 64, and fractions are cut off.
    if (const auto channel = channelOf(playback))
        Mix_Volume(*channel, static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

void MixerAudio::setPaused(bool paused) {
    if (output_ && output_->isOpen())
        (paused ? Mix_Pause : Mix_Resume)(ALL_CHANNELS);
}

std::optional<int> MixerAudio::channelOf(int playback) const {
    return output_ ? output_->channelOf(playback) : std::nullopt;
}

} // namespace engine
