/*
 * Registers the stops of play itself: questions, practice, duels and three in a row. A Game signs
 * the player in, creates the rival and sets up their match; the helpers play sets straight on that
 * match and then open its scene, so the screen starts from a position already reached. Practice
 * needs no rival and opens its own scene.
 */
#include "core/FicheroPreguntas.h"
#include "screens/game/PantallaPractica.h"
#include "support/Match.h"
#include "support/Quiz.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;

/// The player's game against a rival, both with the longest names.
struct Game {
    Game(TestApp& app, const Match::Mode& mode, const std::string& language = "en")
        : me(app.signInAs(named(LONG_NAME))), rival(app.newPlayer(named(OTHER_LONG_NAME))),
          match(mode, me, rival, language) {}

    // Members are initialised in the order of their declaration, and match is built from the two
    // players, so it has to stay last.
    Player me;
    Player rival;
    Match match;
};

/// After that many sets, which the players take in pairs.
void openDuel(TestApp& app, std::size_t sets) {
    // At most eight sets, since at throws beyond the table. The turns go me, rival, rival, me, me,
    // rival, rival, me: for set 2, (2 + 1) / 2 is 1, which is odd, so the rival plays. After 5
    // sets the rival is next, which is the waiting stop; after 7 it is the player, and 8 use up
    // the table with 14 hits to 11.
    constexpr std::array HITS{5, 3, 4, 2, 3, 3, 1, 4};
    Game game(app, Match::DUEL);
    for (std::size_t set = 0; set < sets; ++set)
        game.match.play((set + 1) / 2 % 2 == 0 ? game.me : game.rival, HITS.at(set));
    app.open(game.match.scene());
}

void openThreeInARow(TestApp& app, const std::string& language) {
    Game game(app, Match::THREE_IN_A_ROW, language);
    // Cell 4 comes up twice: the player plays for it in the second pair and the rival in the
    // third.
    for (const auto& [mine, theirs] : {std::pair{0, 2}, {4, 8}, {5, 4}}) {
        game.match.play(game.me, 3, mine);
        game.match.play(game.rival, 4, theirs);
    }
    app.open(game.match.scene());
}

void askLongQuestion(TestApp& app) {
    const Pregunta question{
        .pregunta = "Which treaty, signed in the Hall of Mirrors in June 1919, formally ended the state of war between "
                    "Germany and the Allied Powers?",
        .res1 = "The Treaty of Versailles",
        .res2 = "The Treaty of Saint-Germain-en-Laye",
        .res3 = "The Second International Peace Convention of The Hague",
        .res4 = "Locarno",
        .correcta = 1,
        .autor = named(LONG_NAME)};
    Game game(app, Match::DUEL);
    // Each category gets ten copies of the one question, so whichever the game draws, this is what
    // it asks. The language must be the one the Game was made with, here its default.
    for (int category = 1; category <= Constantes::NUM_CATEGORIAS; ++category)
        FicheroPreguntas::guardarPreguntas(std::vector(10, question), category, "en");
    app.open(game.match.scene());
    app.tap(text("jugar"));
    app.advance(6s);
}

void openPractice(TestApp& app, const std::string& language) {
    app.signInAs(named(LONG_NAME));
    app.open(PantallaPractica::createScene(language, 0));
}

const Route ROUTE{
    {"play_question", askLongQuestion},
    {"play_question_missed",
     [](TestApp& app) {
         openPractice(app, "fut_es");
         app.tap(answerBox(awaitQuestion(app), false));
     }},
    {"play_practice_end",
     [](TestApp& app) {
         openPractice(app, "en");
         answerSet(app, 5, 2);
     }},
    {"play_duel", [](TestApp& app) { openDuel(app, 7); }},
    {"play_duel_waiting", [](TestApp& app) { openDuel(app, 5); }},
    {"play_duel_end", [](TestApp& app) { openDuel(app, 8); }},
    {"play_three_in_a_row", [](TestApp& app) { openThreeInARow(app, "en"); }},
    {"play_three_in_a_row_football", [](TestApp& app) { openThreeInARow(app, "fut_es"); }},
    {"play_three_in_a_row_missed",
     [](TestApp& app) {
         // The unnamed Game lives until the end of this statement, so it still exists while its
         // scene is opened. No set has been played, so the board is untouched.
         app.open(Game(app, Match::THREE_IN_A_ROW).match.scene());
         app.tap(picture("bt_ico_tres_raya_8.png"));
         answerSet(app, 1, 4);
     }},
};

} // namespace
} // namespace tour
