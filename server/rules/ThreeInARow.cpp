/*
 * Settles a round played for a cell: playCell checks the turn, clears the badges of the round
 * before, judges the hits and then ends the game or passes the turn. The cell is judged before its
 * holder and hits change, because the outcome depends on the old ones.
 */
#include "server/rules/ThreeInARow.h"

#include "server/rules/LifeCycle.h"
#include "server/rules/Refusal.h"

#include <algorithm>

namespace server {
namespace {

constexpr int CENTRE = 4;
constexpr int HITS_FOR_FREE_CELL = 2;

using Line = std::array<int, 3>;
constexpr std::array<Line, 8> LINES{
    {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

// A held cell falls only to more hits than it was taken with: against 3, another 3 is Missed and 4
// is Captured.
Badge outcome(const Cell& cell, int hits) {
    if (cell.holder == NOBODY)
        return hits >= HITS_FOR_FREE_CELL ? Badge::Taken : Badge::Missed;
    return hits > cell.hits ? Badge::Captured : Badge::Missed;
}

auto cellsOf(const Game& game, UserId user) {
    return std::ranges::count(game.cells, user, &Cell::holder);
}

} // namespace

void layOutGrid(Game& game, const PerCategory<int>& categories) {
    int next = 0;
    for (int cell = 0; cell < GRID_CELLS; ++cell)
        game.cells[cell].category = cell == CENTRE ? MIXED_CATEGORY : categories[next++ % CATEGORIES];
}

bool completesLine(const Game& game, UserId user, int cell) {
    // The cell asked about counts as held whoever has it, so a move can be weighed before it is
    // played.
    const auto held = [&](int other) { return other == cell || game.cells[other].holder == user; };
    return std::ranges::any_of(LINES, [&](const Line& line) { return std::ranges::all_of(line, held); });
}

void playCell(Game& game, UserId user, int cell, int hits) {
    requireTurn(game, user);
    Cell& played = game.cells[cell];
    require(played.holder != user, Reason::GameMovedOn);
    game.seatOf(user).lastRound = game.round++;

    for (Cell& other : game.cells)
        other.badge = Badge::None;
    played.badge = outcome(played, hits);
    if (played.badge != Badge::Missed) {
        played.holder = user;
        played.hits = hits;
    }

    // A line wins even when it fills the grid, so it is tested first. On a full grid the majority
    // wins: a user with 4 of the 9 cells loses to the other player's 5.
    if (played.holder == user && completesLine(game, user, cell))
        finish(game, user);
    else if (cellsOf(game, NOBODY) == 0)
        finish(game, cellsOf(game, user) > GRID_CELLS / 2 ? user : game.playerAfter(user));
    else
        passTurn(game);
}

} // namespace server
