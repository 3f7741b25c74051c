/*
 * Scores a duel between two seats round by round: the opponent's lastRound tells whether the
 * current round is still open, which decides between passing the turn, opening the next round and
 * finishing.
 */
#include "server/rules/Duel.h"

#include "server/rules/LifeCycle.h"

#include <numeric>

namespace server {
namespace {

int total(const Seat& seat) {
    return std::reduce(seat.points.begin(), seat.points.end());
}

UserId leader(const Seat& one, const Seat& other) {
    // Equal totals name NOBODY, for whom finish counts neither wins nor losses.
    if (total(one) == total(other))
        return NOBODY;
    return total(one) > total(other) ? one.user : other.user;
}

} // namespace

void playDuelRound(Game& game, UserId user, int hits) {
    requireTurn(game, user);
    Seat& seat = game.seatOf(user);
    seat.points[game.round - 1] = hits;
    seat.lastRound = game.round;

    const Seat& opponent = game.seatOf(game.playerAfter(user));
    if (opponent.lastRound < game.round)
        passTurn(game);
    else if (game.round < DUEL_ROUNDS)
        ++game.round;
    else
        finishDuel(game, leader(seat, opponent));
}

void finishDuel(Game& game, UserId winner) {
    game.round = DUEL_ROUNDS + 1;
    finish(game, winner);
}

} // namespace server
