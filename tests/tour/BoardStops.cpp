/*
 * Lists the tour's stops on the board, each a name with a function that brings the app to the
 * state to be seen. Most build a `Table`, which signs the player in, seats the rivals and plays
 * some turns, then change that game and open its scene. `stopAt` wraps this common course; stops
 * that need another name, language or way into the scene write out their own function. Whatever
 * `arrange` does happens before the scene opens.
 */
#include "support/BoardGame.h"
#include "support/Quiz.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;

/// A game well under way, with the player to move.
struct Table {
    Table(TestApp& app, int opponents, const char* language = "en")
        : me(app.signInAs(named(LONG_NAME))), rivals(seat(app, opponents)), game(me, addresses(rivals), language) {
        game.winStars(me, {1, 2, 2, 4, 6});
        game.miss(me, 16);
        int place = 0;
        for (Player& rival : rivals) {
            ++place;
            game.winStars(rival, {6, 7, place});
            // Spreads up to five rivals over different numbers: places 1 to 5 give 16, 25, 34, 43
            // and 7. The first rival thus shares 16 with the player, and a sixth would repeat it.
            game.miss(rival, 7 + 9 * (place % 5));
        }
    }

    // The first rival is seated whatever the number, so even 0 gives one. With 5, the long name is
    // followed by M2 to M5.
    static std::vector<Player> seat(TestApp& app, int opponents) {
        std::vector<Player> players{app.newPlayer(named(OTHER_LONG_NAME))};
        for (int number = 2; number <= opponents; ++number)
            players.push_back(app.newPlayer(named(fmt::format("Wilhelmina_M{}", number))));
        return players;
    }

    // The pointers lead into the vector's own storage, so `rivals` must not grow or be moved from
    // while the game uses them.
    static std::vector<Player*> addresses(std::vector<Player>& players) {
        std::vector<Player*> result;
        result.reserve(players.size());
        for (Player& player : players)
            result.push_back(&player);
        return result;
    }

    // These three are initialised in the order declared here. `game` is built from the other two,
    // so it has to stay last.
    Player me;
    std::vector<Player> rivals;
    BoardGame game;
};

/// Arranges a game against that many opponents, opens it, and taps the button if there is one.
Stop stopAt(std::string name, int opponents, const std::function<void(Table&)>& arrange, const char* button = nullptr) {
    // Captures by value, because the function runs after `stopAt` has returned. For `button` that
    // copies just the pointer, so pass a string literal.
    return {std::move(name), [=](TestApp& app) {
                Table table(app, opponents);
                if (arrange)
                    arrange(table);
                app.open(table.game.scene());
                if (button)
                    app.tap(picture(button));
            }};
}

// The player sets 4, and the rival's hits decide the outcome: 2 is a win for the player, 4 a tie
// and 6 a loss.
Stop challengeResult(std::string name, int rivalHits) {
    return stopAt(std::move(name), 1, [rivalHits](Table& table) {
        table.game.challenge(table.me, table.rivals.front(), 4);
        table.game.answerChallenge(table.rivals.front(), rivalHits);
    });
}

void winEveryStar(Table& table) {
    // `Table` has already given the player 1, 2, 4 and 6, so these complete 1 to 7.
    table.game.winStars(table.me, {3, 5, 7});
}

const Route ROUTE{
    stopAt("board_die", 1, {}),
    {"board_short_name",
     [](TestApp& app) {
         Player me = app.signInAs(named(LONG_NAME));
         Player rival = app.newPlayer(named("Magdalena"));
         BoardGame(me, {&rival}).openRolled(app, 8, 2);
     }},
    stopAt("board_waiting", 5, [](Table& table) { table.game.miss(table.me); }),
    {"board_star_and_challenge", [](TestApp& app) { Table(app, 1).game.openRolled(app, 14, 1); }},
    {"board_football_arrows",
     [](TestApp& app) {
         BDLocal::setTrueForKey(BDLocal::BD_LOCAL_TABL_DALTONI);
         Table(app, 1, "fut_es").game.openRolled(app, 9, 5);
     }},
    {"board_star_won",
     [](TestApp& app) {
         Table(app, 1).game.stepOnto(app, 29);
         answer(app, true);
     }},
    {"board_star_stolen",
     [](TestApp& app) {
         // The stop board_choose_victim steps onto the same 8 with two opponents and ends there;
         // with one, the question can be answered straight away.
         Table(app, 1).game.stepOnto(app, 8);
         answer(app, true);
     }},
    stopAt("board_statistics", 1, {}, "bt_juego_estadist.png"),
    stopAt("board_opponents", 5, {}, "gajo_vacio_3.png"),
    {"board_choose_victim", [](TestApp& app) { Table(app, 2).game.stepOnto(app, 8); }},
    stopAt("board_challenged", 1,
           [](Table& table) {
               // The player misses first, so that the turn has passed on when the rival makes the
               // challenge.
               table.game.miss(table.me);
               table.game.challenge(table.rivals.front(), table.me, 4);
           }),
    stopAt("board_challenge_waiting", 1, [](Table& table) { table.game.challenge(table.me, table.rivals.front(), 4); }),
    challengeResult("board_challenge_won", 2),
    challengeResult("board_challenge_tied", 4),
    challengeResult("board_challenge_lost", 6),
    stopAt("board_final_round", 1, winEveryStar),
    {"board_final_round_failed",
     [](TestApp& app) {
         Table table(app, 1);
         winEveryStar(table);
         app.open(table.game.scene());
         app.tap(text("aceptar"));
         answerSet(app, 3, 4);
     }},
    stopAt("board_rematch", 5,
           [](Table& table) {
               // With each rival out, the player is the only one left in the game.
               for (Player& rival : table.rivals)
                   table.game.surrender(rival);
           }),
};

} // namespace
} // namespace tour
