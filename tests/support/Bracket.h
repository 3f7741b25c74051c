#pragma once

// A made-up tournament, for results and brackets that the real server reaches only through many whole games.

#include "support/TestApp.h"

namespace support {

struct Bracket {
    /// Stands for the signed-in player. Any other player is a number from 2 on, and is called `nameOf` that number.
    static constexpr int ME = 1;

    struct Match {
        int first = 0;
        int second = 0;
        /// 0 while undecided.
        int winner = 0;
        bool surrendered = false;
    };
    using Round = std::vector<Match>;

    int size = 4;
    std::vector<Round> rounds;
    /// First, second and third; any of them makes the tournament a finished one.
    std::vector<int> podium;
    bool myTurn = true;
    /// What each player is called.
    std::function<std::string(int)> names = nameOf;

    static std::string nameOf(int player);
    /// Opens the bracket screen, whose request gets this tournament for an answer.
    void open(TestApp& app) const;
};

} // namespace support
