/*
 * Deals practice for the client's cache and takes the results of games played in turns. takeRound
 * checks the report, lets the rules for the mode play it, settles the game and answers with its
 * new view.
 */
#include "server/Referee.h"
#include "server/actions/Handlers.h"
#include "server/actions/Views.h"
#include "server/rules/Duel.h"
#include "server/rules/LifeCycle.h"
#include "server/rules/ThreeInARow.h"

namespace server::actions {
namespace {

/// What the client wants in its cache before it asks a question.
constexpr int QUESTIONS_PER_GROUP = 10;

} // namespace

void dealQuestions(Call& call) {
    writeQuestionsToPlay(call, call.world.questions.deal(std::array{call.caller.id}, call.request.language(),
                                                         call.request.category(), QUESTIONS_PER_GROUP));
}

void takeRound(Call& call, Mode mode) {
    Game game = call.game(mode);
    Seat& seat = game.seatOf(call.caller.id);
    const int round = call.request.number("ronda", 1, std::numeric_limits<int>::max());
    const int hits = call.request.number("aciertos", 0, QUESTIONS_PER_ROUND);
    require(!game.live, Reason::GameMovedOn);

    // With lastRound at 3, a repeated report of round 3 changes nothing and still gets the current
    // view, so a client may safely send again. A later round must be the one the game is in.
    if (round > seat.lastRound) {
        require(round == game.round, Reason::GameMovedOn);
        if (mode == Mode::Duel)
            playDuelRound(game, seat.user, hits);
        else
            playCell(game, seat.user, call.request.number("casilla", 0, GRID_CELLS - 1), hits);
        seat.tally += call.reportedAnswers();
        settle(call.world, game);
    }
    writeGame(call, game, seat.user);
}

void changeWildcards(Call& call) {
    Game game = call.game();
    Seat& seat = game.seatOf(call.caller.id);
    // "comodin1" stands for wildcards[0]. A kind that the request does not name is left alone.
    for (int i = 0; i < WILDCARD_KINDS; ++i)
        if (const std::string name = "comodin" + std::to_string(i + 1); call.request.has(name))
            spendWildcard(seat.wildcards[i], call.request.number(name, -1, 1), call.token.stamp);
    settle(call.world, game);
}

} // namespace server::actions
