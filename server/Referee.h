#pragma once

// Draws the consequences of every change to a game or tournament, and does what time alone brings about.

namespace server {

struct Game;
struct Tournament;
struct World;

/// Stores a new or changed game, winds its clock, credits its players and, at its end, moves its tournament on.
void settle(World& world, Game& game);

/// Stores a new or changed tournament and begins its next round when that is ready.
void settle(World& world, Tournament& tournament);

/// Lets the house players take seats and play, and expires turns, until nothing more is due.
void catchUp(World& world);

/// Whether `catchUp` would find anything to do. It only reads, and so may look on a connection that only reads.
bool isAnythingDue(const World& world);

} // namespace server
