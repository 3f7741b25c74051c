#pragma once

// A knockout tournament of board games, and the rules of its bracket.

#include "server/rules/Basics.h"

#include <string>
#include <vector>

namespace server {

inline constexpr std::array TOURNAMENT_SIZES{4, 8, 16};
constexpr int PODIUM_PLACES = 3;

struct Match {
    UserId first = NOBODY;
    UserId second = NOBODY;
    GameId game = 0;
    UserId winner = NOBODY;
    bool surrendered = false;

    bool isDecided() const { return winner != NOBODY; }
    /// A match of a round begun is still to come while the matches before it are played.
    bool hasBegun() const { return game != 0 || first != NOBODY; }
    bool involves(UserId user) const { return first == user || second == user; }
    UserId loser() const;
};

/// Match k is fed by matches 2k and 2k + 1 of the round before. The last round holds the final, then the match for
/// third place unless that is cancelled.
using Round = std::vector<Match>;

struct MatchPlace {
    int round = 0; ///< From 0.
    int match = 0;
};

struct Tournament {
    TournamentId id = 0;
    std::string name;
    std::string language;
    int size = 0;
    Time created;
    std::vector<UserId> players;
    std::vector<Round> rounds; ///< Those begun so far.

    bool isFull() const { return std::ssize(players) == size; }
    bool hasPlayer(UserId user) const;
};

/// Seats the players in every match whose two players are known, as soon as they are, and tells which matches those
/// are; they still need their games.
std::vector<MatchPlace> beginMatches(Tournament& tournament);

void recordResult(Tournament& tournament, GameId game, UserId winner, bool surrendered);

bool isOver(const Tournament& tournament);

/// First, second and third; NOBODY where the place is still open.
std::array<UserId, PODIUM_PLACES> podium(const Tournament& tournament);

/// 1 to 3 on the podium, else 0.
int placeOf(const Tournament& tournament, UserId user);

/// The player's undecided match, or null.
const Match* currentMatch(const Tournament& tournament, UserId user);

/// Whether the player lost their latest match and has no other to come.
bool isKnockedOut(const Tournament& tournament, UserId user);

} // namespace server
