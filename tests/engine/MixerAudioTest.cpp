/*
 * Plays a generated WAV file through MixerAudio, first on SDL's dummy driver, then on a device
 * that does not exist. The fixture builds the mixer before a test body picks the driver through
 * the environment, so the tests count on the device being opened no sooner than play().
 */
#include "engine/Files.h"
#include "engine/MixerAudio.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_literals;

class MixerAudioTest : public testing::Test {
protected:
    // The s suffix keeps the zero bytes. Sizes are little-endian: 40 1F is 8000 bytes of samples,
    // and 64 1F is 8036, the samples and 36 bytes of header.
    MixerAudioTest() {
        // A WAV file of 8000 samples: mono, 8 kHz, 8 bits.
        const std::string header = "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
                                   "data\x40\x1F\0\0"s;
        Files::write(folder.file("beep.wav"), header + std::string(8000, '\x80'));
        Files::write(folder.file("broken.wav"), "no sound");
    }

    // Must stay before `files`, which is built from its path.
    support::TempFolder folder;
    Files files{folder.path(), folder.path()};
    MixerAudio mixer;
};

TEST_F(MixerAudioTest, EachPlaybackHasItsOwnIdentifierAndBadFilesHaveNone) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int first = mixer.play("beep.wav");
    mixer.stop(first);
    const int second = mixer.play("beep.wav");

    EXPECT_NE(first, Audio::NO_PLAYBACK);
    EXPECT_NE(second, Audio::NO_PLAYBACK);
    EXPECT_NE(first, second);
    EXPECT_EQ(mixer.play("missing.wav"), Audio::NO_PLAYBACK);
    EXPECT_EQ(mixer.play("broken.wav"), Audio::NO_PLAYBACK);
}

TEST_F(MixerAudioTest, WithoutADeviceNothingPlaysAndNothingIsPrinted) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-device", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(mixer.play("beep.wav"), Audio::NO_PLAYBACK);
    // Calls without a playback or a device must be harmless and silent too.
    mixer.setVolume(Audio::NO_PLAYBACK, 0);
    mixer.setPaused(true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    unsetenv("AUDIODEV");
}

} // namespace
} // namespace engine
