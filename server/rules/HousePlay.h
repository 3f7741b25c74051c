#pragma once

// How the house players play: by the same rules as everybody, with chance in place of knowledge.

#include "server/rules/Game.h"

namespace server {

class Random;

/// The share of questions that a house player answers right, in percent.
constexpr int HOUSE_SKILL = 60;

/// Makes one move for the player whose turn it is.
void playHouseMove(Game& game, Random& random);

} // namespace server
