/*
 * Takes a game from waiting through started to its end. It starts when the last invited player
 * accepts, and each ending here goes through finish, which clears the turn and settles the
 * tallies. Surrender and a missed deadline in a started game share one path, on which the others
 * play on as long as two of them remain.
 */
#include "server/rules/LifeCycle.h"

#include "server/rules/Board.h"
#include "server/rules/Random.h"
#include "server/rules/Refusal.h"
#include "server/rules/ThreeInARow.h"

namespace server {
namespace {

void drawCategories(Game& game, Random& random) {
    PerCategory<int> categories{1, 2, 3, 4, 5, 6, 7};
    random.shuffle(categories);
    // Taking the front of a shuffled list gives the four rounds four different categories.
    if (game.mode == Mode::Duel)
        std::copy_n(categories.begin(), DUEL_ROUNDS, game.roundCategories.begin());
    if (game.mode == Mode::ThreeInARow)
        layOutGrid(game, categories);
}

void leave(Game& game, UserId user, State how) {
    // This comes first because playerAfter skips only those marked as left.
    game.seatOf(user).presence = Presence::Left;
    callOffChallenge(game, user);
    const UserId next = game.playerAfter(user);
    // With nobody after the next player, that one is alone and wins. If A leaves a game of A, B
    // and C, C still follows B and play goes on.
    if (game.playerAfter(next) == NOBODY)
        finish(game, next, how);
    else if (game.turn == user)
        game.turn = next;
}

} // namespace

Game openGame(Mode mode, std::string language, UserId host, std::span<const UserId> invited, Random& random) {
    Game game{.mode = mode, .language = std::move(language)};
    game.seats.push_back({.user = host});
    for (const UserId user : invited)
        game.seats.push_back({.user = user, .presence = Presence::Invited});
    drawCategories(game, random);
    return game;
}

void accept(Game& game, UserId user) {
    Seat& seat = game.seatOf(user);
    require(game.state == State::Waiting && seat.presence == Presence::Invited, Reason::GameMovedOn);
    seat.presence = Presence::Playing;
    if (std::ranges::count(game.seats, Presence::Invited, &Seat::presence) == 0) {
        game.state = State::Started;
        game.turn = user;
    }
}

void join(Game& game, UserId user) {
    // The seat starts as invited so that accept lets it through; with a lone host already playing,
    // the game then starts with the newcomer on turn.
    game.seats.push_back({.user = user, .presence = Presence::Invited});
    accept(game, user);
}

void surrender(Game& game, UserId user) {
    require(game.state == State::Started && !game.isOverFor(user), Reason::GameMovedOn);
    leave(game, user, State::Surrendered);
}

void expire(Game& game) {
    if (game.state == State::Waiting)
        finish(game, NOBODY, State::Expired);
    else
        leave(game, game.turn, State::Expired);
}

void finish(Game& game, UserId winner, State how) {
    game.state = how;
    game.winner = winner;
    game.turn = NOBODY;
    if (winner == NOBODY)
        return;
    // Players who left earlier still have their seats, so their loss is counted here, once the
    // game ends.
    for (Seat& seat : game.seats)
        ++(seat.user == winner ? seat.tally.gamesWon : seat.tally.gamesLost);
}

void requireTurn(const Game& game, UserId user) {
    require(game.state == State::Started, Reason::GameMovedOn);
    require(game.turn == user, Reason::NotYourTurn);
}

void passTurn(Game& game) {
    game.turn = game.playerAfter(game.turn);
}

void spendWildcard(Wildcard& wildcard, int amount, Stamp stamp) {
    // A stamp that is not newer marks a repeated report, which must not spend twice.
    if (stamp <= wildcard.changed)
        return;
    wildcard.changed = stamp;
    wildcard.uses = std::max(0, wildcard.uses - amount);
}

} // namespace server
