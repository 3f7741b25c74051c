#pragma once

// Made-up entries of the lobby's lists, for states that the real server reaches only through many whole games.

#include "support/TestApp.h"

namespace support::listing {

/// A board game in progress against the user whose identifier is 1000 more; `changes` replace its members.
engine::Value game(int id, const std::string& opponent, engine::ValueMap changes = {});
/// A board game against users 101, 102 and so on, of whom the nth holds the nth star.
engine::Value groupGame(int id, const std::vector<std::string>& opponents, engine::ValueMap changes = {});
/// A tournament of eight, whose two participants are its name followed by 1 and by 2.
engine::Value tournament(int id, const std::string& name, engine::ValueMap changes = {});

engine::Value stars(std::initializer_list<int> categories);
/// A three-in-a-row board, by the holder of each cell.
engine::Value cells(std::initializer_list<int> holders);
/// A bracket that has one match in each of so many rounds.
engine::Value rounds(std::size_t count);

/// Open the screen, whose next request gets these members for an answer.
void showMain(TestApp& app, engine::ValueMap answer);
void showTournaments(TestApp& app, engine::ValueMap lists);
void showFinished(TestApp& app, engine::ValueList games);

} // namespace support::listing
