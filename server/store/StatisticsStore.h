#pragma once

// Every player's totals, and the rankings by games won.

#include "server/rules/Game.h"

namespace server {

class Database;

/// Names a ranking: all games, those of one mode, or those of one week.
struct Ranking {
    int key = 0;

    static Ranking overall() { return {0}; }
    static Ranking of(Mode mode) { return {static_cast<int>(mode)}; }
    /// Weeks start on Monday, UTC.
    static Ranking weekOf(Time time);
};

/// The rows a ranking shows.
constexpr int RANKING_LENGTH = 10;

struct Score {
    std::string name;
    int wins = 0;
};

class StatisticsStore {
public:
    explicit StatisticsStore(Database& database) : database_(database) {}

    /// Football games are counted apart from all others.
    Tally totals(UserId user, bool football) const;
    void addToTotals(UserId user, bool football, const Tally& gained);

    /// Enters a game that has just ended into the rankings.
    void recordResult(const Game& game, Time now);

    std::vector<Score> topTen(Ranking ranking) const;
    /// The player and their friends, by all games won.
    std::vector<Score> topTenOfFriends(UserId user) const;
    /// From 1; 0 for a player who is not in the ranking.
    int position(Ranking ranking, UserId user) const;
    int playersIn(Ranking ranking) const;
    int victories(UserId winner, UserId loser) const;

private:
    Database& database_;
};

} // namespace server
