#pragma once

// Leaves each player the notices that a phone would push: whose turn it is, who invites or challenges them, which
// match of a tournament is ready. Nobody is told what they did themselves.

#include "server/rules/Basics.h"

namespace server {

struct Game;
struct World;

/// For the change of a stored game from `before`, which is empty for a new one.
void announceChanges(World& world, const Game& before, const Game& game);

/// For the players of a tournament's new match.
void announceMatch(World& world, const Game& game);

/// For the player invited to a live duel, until the invitation lapses.
void announceLiveDuel(World& world, UserId invited, UserId host, Time until);

} // namespace server
