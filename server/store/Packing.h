#pragma once

// Turns the rules' structs into a line of numbers for the database, and back.

#include "server/rules/Game.h"
#include "server/rules/Tournament.h"

namespace server {

/// Texts and the id are not packed: they have columns of their own.
std::string pack(Game game);
std::string pack(Tournament tournament);
std::string pack(Tally tally);

/// These throw when the line is damaged.
void unpack(std::string_view line, Game& game);
void unpack(std::string_view line, Tournament& tournament);
void unpack(std::string_view line, Tally& tally);

} // namespace server
