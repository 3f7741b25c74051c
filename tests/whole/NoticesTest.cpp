// The notices that the desktop shows, as the game puts them to its player.

#include "app/AvisosNuevos.h"
#include "support/BoardGame.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace support {
namespace {

using namespace std::chrono_literals;

/// What the platform layer would get from the game's source of notices now, having told it what the game has.
engine::Value newNotices(TestApp& app, const std::vector<std::string>& handled = {}) {
    // Empty until the callback runs, which keeps "not answered yet" apart from an answer that is
    // null.
    std::optional<engine::Value> found;
    kwizendor::buscarAvisosNuevos(handled, [&](engine::Value notices) { found = std::move(notices); });
    app.advanceUntil([&] { return found.has_value(); }, 5s);
    // After five seconds without an answer this gives a text, which is not null, so a test that
    // expects null fails instead of taking silence for one.
    return found.value_or("no answer");
}

TEST(Notices, SpeakThePlayersLanguageAndNameTheScreenToOpen) {
    const std::vector<std::pair<engine::Locale, std::string>> cases{
        {{engine::Language::English, "GB"}, "Your turn against Pablo."},
        {{engine::Language::Spanish, "ES"}, "Te toca jugar contra Pablo."},
        {{engine::Language::German, "DE"}, "Du bist gegen Pablo am Zug."},
        {{engine::Language::French, "FR"}, "À toi de jouer contre Pablo."},
    };
    // Each language gets an app of its own, so no player, game or notice carries over from the
    // case before.
    for (const auto& [locale, words] : cases) {
        TestApp app({.locale = locale});
        EXPECT_TRUE(newNotices(app).isNull()) << "asked before anybody signed in";
        Player me = app.signInAs("Ana");
        Player rival = app.newPlayer("Pablo");
        const BoardGame game(rival, {&me});
        // The rival's miss passes the turn to Ana, which is what gives her a notice.
        game.miss(rival);

        const engine::Value notices = newNotices(app);
        ASSERT_EQ(notices.asList().size(), 1U) << words;
        // The id cannot be known beforehand, so it is read from the notice, checked not to be
        // empty, and put into the expected map below.
        const std::string id = notices.asList()[0]["ID_AVISO"].asText();
        EXPECT_FALSE(id.empty());
        // Compares the whole map, so an entry too many or too few fails as well. `ID_JUGADOR` is
        // the rival, not the player who is told.
        EXPECT_EQ(notices.asList()[0], (engine::ValueMap{{"PANTALLA_NOTIFICACION", "TABLERO"},
                                                         {"ID_PARTIDA", std::to_string(game.id())},
                                                         {"ID_TORNEO", ""},
                                                         {"PARTIDA_REAL", 0},
                                                         {"ID_JUGADOR", std::to_string(rival.id())},
                                                         {"ID_AVISO", id},
                                                         {"titulo", "Kwizendor"},
                                                         {"texto", words}}));
        // Asking does not use a notice up: it comes again until its id is among the handled ones,
        // as in the next check.
        EXPECT_EQ(newNotices(app).asList().size(), 1U) << "forgot a notice that the game did not say it has";
        EXPECT_THAT(newNotices(app, {id}).asList(), testing::IsEmpty());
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
    // Words only for the other game; the one on screen is for the game to say it has.
    std::map<std::string, std::string> words;
    // Both ids are kept, the wordless one too, to be handed back as handled further down.
    std::vector<std::string> ids;
    const engine::Value both = newNotices(app);
    for (const engine::Value& notice : both.asList()) {
        words[notice["ID_PARTIDA"].asText()] = notice["texto"].asText();
        ids.push_back(notice["ID_AVISO"].asText());
    }
    // The map sorts its keys as text, and ElementsAre checks that order, with `shown` before
    // `other`.
    EXPECT_THAT(words, testing::ElementsAre(testing::Pair(std::to_string(shown.id()), ""),
                                            testing::Pair(std::to_string(other.id()), "Your turn against Pablo.")));

    // The turn goes to Pablo and comes back to Ana, which makes a fresh notice for the game on
    // screen.
    shown.miss(me);
    shown.miss(rival);
    app.goToBackground();
    // With both earlier notices handled, only the fresh one is left. The same game that had no
    // words while on screen has them now that the app is in the background.
    const engine::Value notices = newNotices(app, ids);
    ASSERT_EQ(notices.asList().size(), 1U);
    EXPECT_EQ(notices.asList()[0]["ID_PARTIDA"].asText(), std::to_string(shown.id()));
    EXPECT_EQ(notices.asList()[0]["texto"].asText(), "Your turn against Pablo.");
}

TEST(Notices, AnAnswerForAPlayerWhoHasGoneIsNobodysAndStaysForThem) {
    TestApp app;
    Player ana = app.signInAs("Ana");
    Player rival = app.newPlayer("Pablo");
    const BoardGame game(rival, {&ana});
    game.miss(rival);
    // Holds the request for Ana's notices until Ben has signed in, so that its answer arrives for
    // a player who has gone. newNotices would not do here, since it waits for the answer before it
    // returns.
    app.network().setHeld(true);
    std::optional<engine::Value> found;
    kwizendor::buscarAvisosNuevos({}, [&](engine::Value notices) { found = std::move(notices); });
    app.signInAs("Ben");
    app.network().setHeld(false);
    app.advanceUntil([&] { return found.has_value(); }, 5s);
    EXPECT_TRUE(found->isNull()) << "Ben was told of Ana's turn";

    // Asks the server as Ana, with nothing listed as received: her notice must still be there, not
    // used up by the answer that reached nobody.
    const engine::Value kept = ana.ask("mirar_notificacion", {{"recibidos", engine::ValueList{}}});
    EXPECT_EQ(kept["notificaciones"].asList().size(), 1U);
}

} // namespace
} // namespace support
