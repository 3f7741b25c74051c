#pragma once

// The rules that all modes share: how a game begins and ends, and its wildcards.

#include "server/rules/Game.h"

#include <span>

namespace server {

class Random;

/// A game that waits for the invited players or, without any, seeks an opponent.
Game openGame(Mode mode, std::string language, UserId host, std::span<const UserId> invited, Random& random);

/// The last player to accept starts the game and moves first.
void accept(Game& game, UserId user);

/// Takes the free seat of a game that seeks an opponent.
void join(Game& game, UserId user);

/// The player loses. With several opponents the others play on.
void surrender(Game& game, UserId user);

/// The deadline has passed: whoever was to move loses, and an invitation lapses without a winner.
void expire(Game& game);

/// Ends the game. NOBODY as the winner is a draw.
void finish(Game& game, UserId winner, State how = State::Finished);

/// Refuses the request unless the game is running and the user is to move.
void requireTurn(const Game& game, UserId user);

void passTurn(Game& game);

/// Spends one use (1) or adds one (-1), unless this stamp has already done so.
void spendWildcard(Wildcard& wildcard, int amount, Stamp stamp);

} // namespace server
