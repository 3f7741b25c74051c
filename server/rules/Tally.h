#pragma once

// What a player has scored, in one game or in all of them.

#include "server/rules/Basics.h"

namespace server {

struct Tally {
    PerCategory<int> hits{};
    PerCategory<int> misses{};
    int starsWon = 0;
    int starsLost = 0;
    int challengesWon = 0;
    int challengesLost = 0;
    int gamesWon = 0;
    int gamesLost = 0;

    Tally& operator+=(const Tally& other) { return add(other, 1); }
    Tally& operator-=(const Tally& other) { return add(other, -1); }
    bool operator==(const Tally&) const = default;

private:
    Tally& add(const Tally& other, int sign);
};

} // namespace server
