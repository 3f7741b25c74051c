#pragma once

// The rules of three-in-a-row: a round of five questions is played for a cell of the grid.

#include "server/rules/Game.h"

namespace server {

/// The category of the centre cell, whose questions come from all the others.
constexpr int MIXED_CATEGORY = 8;

/// Gives the outer cells these categories in order; the first is used twice.
void layOutGrid(Game& game, const PerCategory<int>& categories);

/// Whether the player would have a line with this cell.
bool completesLine(const Game& game, UserId user, int cell);

/// Cells are numbered from 0, row by row.
void playCell(Game& game, UserId user, int cell, int hits);

} // namespace server
