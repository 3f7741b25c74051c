#include "core/BDLocal.h"
#include "core/CoreTest.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "engine/Random.h"

namespace kwizendor {
namespace {

using DeviceServices = CoreTest;

struct MockAudio : engine::Audio {
    MOCK_METHOD(int, play, (const std::string& file), (override));
    MOCK_METHOD(void, stop, (int playback), (override));
    MOCK_METHOD(void, resume, (int playback), (override));
    MOCK_METHOD(void, setVolume, (int playback, float volume), (override));
    MOCK_METHOD(void, setPaused, (bool paused), (override));
};

struct RecordingHost : bridge::Host {
    using Messages = std::vector<std::pair<std::string, engine::Value>>;

    void receive(const std::string& name, const engine::Value& value) override { messages.emplace_back(name, value); }

    Messages messages;
};

TEST_F(DeviceServices, EffectsFollowTheSoundFlagAtOnce) {
    testing::StrictMock<MockAudio> audio;
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SONIDO);
    Sonidos::sonarRespuestaBuena();

    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
    EXPECT_CALL(audio, play("sonido/partida_ganada.mp3")).Times(2);
    Sonidos::sonarPartidaGanada();
    Sonidos::sonarRetoGanado();
    Sonidos::sonarPulsarBoton();
}

TEST_F(DeviceServices, MusicStartsOnceAndIsResumedAfterwards) {
    testing::StrictMock<MockAudio> audio;
    const testing::InSequence inOrder;
    EXPECT_CALL(audio, play("sonido/musica.mp3")).WillOnce(testing::Return(4));
    EXPECT_CALL(audio, stop(4));
    EXPECT_CALL(audio, resume(4));

    EXPECT_FALSE(Sonidos::hayMusicaFondo());
    Sonidos::sonarMusicaFondo();
    Sonidos::pararMusicaFondo();
    EXPECT_TRUE(Sonidos::hayMusicaFondo());
    Sonidos::sonarMusicaFondo();
    Sonidos::audioId = engine::Audio::NO_PLAYBACK;
}

TEST_F(DeviceServices, BannerAndAnalyticsMessagesReachTheHost) {
    RecordingHost host;
    const bridge::Bridge bridge(host);

    PublicidadAdmob::cambiarPublicidadBanner(engine::ValueMap{});
    PublicidadAdmob::ponerPublicidadBanner();
    Utilidades::trackGoogleAnalytics("PARTIDA REAL");

    EXPECT_EQ(host.messages, (RecordingHost::Messages{
                                 {"cambiarPublicidad", engine::ValueMap{}},
                                 {"ponerPublicidad", {}},
                                 {"trackGoogleAnalytics", engine::ValueMap{{"myId", "PARTIDA REAL"}}},
                             }));
}

TEST_F(DeviceServices, TheRandomIdentifierIsKeptUntilItsFileIsDamaged) {
    const engine::Random random(1);
    const auto first = Utilidades::getRandomID(20);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9A-Za-z]{20}"));
    EXPECT_EQ(Utilidades::getRandomID(5), first);

    engine::Files::write(data.file("gen.txt"), "damaged");
    const auto second = Utilidades::getRandomID(20);
    EXPECT_NE(second, first);
    EXPECT_EQ(Utilidades::getRandomID(20), second);
}

} // namespace
} // namespace kwizendor
