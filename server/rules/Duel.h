#pragma once

// The rules of the question duel: four rounds of five questions, and the most hits win.

#include "server/rules/Game.h"

namespace server {

/// The player who closes a round also opens the next.
void playDuelRound(Game& game, UserId user, int hits);

/// Ends a duel; its round then counts one past the last.
void finishDuel(Game& game, UserId winner);

} // namespace server
