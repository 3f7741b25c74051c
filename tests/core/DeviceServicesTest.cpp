/*
 * Checks what the game asks of the device: sounds, background music, banner and analytics
 * messages, and an identifier kept in a file. Each service is replaced by an object that the test
 * creates first, a mock audio or a recording host, and the static game functions then reach it
 * without being handed it. Sound and music calls are checked as they happen, while host messages
 * are collected and compared at the end.
 */
#include "bridge/Bridge.h"
#include "core/BDLocal.h"
#include "core/CoreTest.h"
#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "core/Utilidades.h"
#include "engine/Random.h"

#include <fmt/format.h>

namespace kwizendor {
namespace {

using DeviceServices = CoreTest;

// Used as a StrictMock below, so a call without an expectation fails the test. That is how silence
// is checked.
struct MockAudio : engine::Audio {
    MOCK_METHOD(int, play, (const std::string& file), (override));
    MOCK_METHOD(void, stop, (int playback), (override));
    MOCK_METHOD(void, resume, (int playback), (override));
    MOCK_METHOD(void, setVolume, (int playback, float volume), (override));
    MOCK_METHOD(void, setPaused, (bool paused), (override));
};

// Keeps each message in order of arrival, so one comparison covers names, values, order and
// number.
struct RecordingHost : bridge::Host {
    using Messages = std::vector<std::pair<std::string, engine::Value>>;

    void receive(const std::string& name, const engine::Value& value) override { messages.emplace_back(name, value); }

    Messages messages;
};

TEST_F(DeviceServices, EffectsFollowTheSoundFlagAtOnce) {
    testing::StrictMock<MockAudio> audio;
    // No play is expected yet, so a sound made while the flag is false would fail here.
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SONIDO);
    Sonidos::sonarRespuestaBuena();

    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SONIDO);
    const testing::InSequence inOrder;
    // Seven files for the nine calls below: winning a game and winning a challenge share
    // partida_ganada, and the last two calls, button and list item, must stay silent.
    for (const char* file : {"respuesta_tocada_buena", "respuesta_tocada_mala", "estrella_ganada", "partida_ganada",
                             "partida_ganada", "tirar_dado", "mostrar_respuestas"})
        EXPECT_CALL(audio, play(fmt::format("sonido/{}.mp3", file)));
    Sonidos::sonarRespuestaBuena();
    Sonidos::sonarRespuestaMala();
    Sonidos::sonarEstrellaGanada();
    Sonidos::sonarPartidaGanada();
    Sonidos::sonarRetoGanado();
    Sonidos::sonarTirarDado();
    Sonidos::sonarMostrarRespuestas();
    Sonidos::sonarPulsarBoton();
    Sonidos::sonarItemListaTocado();
}

TEST_F(DeviceServices, MusicStartsOnceAndIsResumedAfterwards) {
    testing::StrictMock<MockAudio> audio;
    const testing::InSequence inOrder;
    // The 4 returned here is the playback that stop and resume must be given back.
    EXPECT_CALL(audio, play("sonido/musica.mp3")).WillOnce(testing::Return(4));
    EXPECT_CALL(audio, stop(4));
    EXPECT_CALL(audio, resume(4));

    EXPECT_FALSE(Sonidos::hayMusicaFondo());
    Sonidos::sonarMusicaFondo();
    Sonidos::pararMusicaFondo();
    // Stopping keeps the playback, so music still counts as present and the next start resumes 4
    // instead of playing the file again.
    EXPECT_TRUE(Sonidos::hayMusicaFondo());
    Sonidos::sonarMusicaFondo();
    // audioId is static and outlives this test. Left at 4, it would make a later test resume a
    // playback that its own audio never started.
    Sonidos::audioId = engine::Audio::NO_PLAYBACK;
}

TEST_F(DeviceServices, BannerAndAnalyticsMessagesReachTheHost) {
    RecordingHost host;
    // Has to exist before the calls below, since it is what carries their messages to the host.
    const bridge::Bridge bridge(host);

    PublicidadAdmob::cambiarPublicidadBanner(engine::ValueMap{});
    PublicidadAdmob::ponerPublicidadBanner();
    PublicidadAdmob::subirPublicidadBanner();
    PublicidadAdmob::bajarPublicidadBanner();
    PublicidadAdmob::quitarPublicidadBanner();
    PublicidadAdmob::ponerVisibleBanner();
    Utilidades::trackGoogleAnalytics("PARTIDA REAL");

    // Calls without an argument arrive with an empty value, which is listed apart from the empty
    // map that the first call passes on.
    EXPECT_EQ(host.messages, (RecordingHost::Messages{
                                 {"cambiarPublicidad", engine::ValueMap{}},
                                 {"ponerPublicidad", {}},
                                 {"subirPublicidad", {}},
                                 {"bajarPublicidad", {}},
                                 {"quitarPublicidad", {}},
                                 {"ponerVisibleBanner", {}},
                                 {"trackGoogleAnalytics", engine::ValueMap{{"myId", "PARTIDA REAL"}}},
                             }));
    EXPECT_FALSE(PublicidadAdmob::esAddFree());
}

TEST_F(DeviceServices, TheRandomIdentifierIsKeptUntilItsFileIsDamaged) {
    const engine::Random random(1);
    const auto first = Utilidades::getRandomID(20);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9A-Za-z]{20}"));
    // The length counts only when an identifier is made: asking for 5 still returns the stored 20
    // characters.
    EXPECT_EQ(Utilidades::getRandomID(5), first);

    // Content that is not a valid identifier is replaced by a new one, which is then kept in its
    // turn.
    engine::Files::write(data.file("gen.txt"), "damaged");
    const auto second = Utilidades::getRandomID(20);
    EXPECT_NE(second, first);
    EXPECT_EQ(Utilidades::getRandomID(20), second);
}

} // namespace
} // namespace kwizendor
