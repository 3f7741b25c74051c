// The notices that the desktop shows, as the game puts them to its player.

#include "app/AvisosNuevos.h"
#include "support/BoardGame.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using namespace std::chrono_literals;

/// What the platform layer would get from the game's source of notices now.
engine::Value newNotices(TestApp& app) {
    std::optional<engine::Value> found;
    kwizendor::buscarAvisosNuevos([&](engine::Value notices) { found = std::move(notices); });
    app.advanceUntil([&] { return found.has_value(); }, 5s);
    return found.value_or("no answer");
}

TEST(Notices, SpeakThePlayersLanguageAndNameTheScreenToOpen) {
    const std::vector<std::pair<engine::Locale, std::string>> cases{
        {{engine::Language::English, "GB"}, "Your turn against Pablo."},
        {{engine::Language::Spanish, "ES"}, "Te toca jugar contra Pablo."},
        {{engine::Language::German, "DE"}, "Du bist gegen Pablo am Zug."},
        {{engine::Language::French, "FR"}, "À toi de jouer contre Pablo."},
    };
    for (const auto& [locale, words] : cases) {
        TestApp app({.locale = locale});
        EXPECT_TRUE(newNotices(app).isNull()) << "asked before anybody signed in";
        Player me = app.signInAs("Ana");
        Player rival = app.newPlayer("Pablo");
        const BoardGame game(rival, {&me});
        game.miss(rival);

        const engine::Value notices = newNotices(app);
        ASSERT_EQ(notices.asList().size(), 1U) << words;
        EXPECT_EQ(notices.asList()[0], (engine::ValueMap{{"PANTALLA_NOTIFICACION", "TABLERO"},
                                                         {"ID_PARTIDA", std::to_string(game.id())},
                                                         {"ID_TORNEO", ""},
                                                         {"PARTIDA_REAL", 0},
                                                         {"ID_JUGADOR", std::to_string(rival.id())},
                                                         {"titulo", "Kwizendor"},
                                                         {"texto", words}}));
    }
}

TEST(Notices, LeaveOutTheGameOnScreenUnlessTheWindowIsMinimised) {
    TestApp app;
    Player me = app.signInAs("Ana");
    Player rival = app.newPlayer("Pablo");
    const BoardGame shown(rival, {&me});
    const BoardGame other(rival, {&me});
    app.open(shown.scene());
    shown.miss(rival);
    other.miss(rival);
    const engine::Value notices = newNotices(app);
    ASSERT_EQ(notices.asList().size(), 1U);
    EXPECT_EQ(notices.asList()[0]["ID_PARTIDA"].asText(), std::to_string(other.id()));

    shown.miss(me);
    shown.miss(rival);
    app.goToBackground();
    EXPECT_EQ(newNotices(app).asList().at(0)["ID_PARTIDA"].asText(), std::to_string(shown.id()));
}

} // namespace
} // namespace support
