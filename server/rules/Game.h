#pragma once

// The state of one game of any mode, as plain data.

#include "server/rules/Tally.h"

#include <string>
#include <vector>

namespace server {

constexpr int WILDCARD_KINDS = 3;
constexpr int DUEL_ROUNDS = 4;
constexpr int QUESTIONS_PER_ROUND = 5;
constexpr int GRID_CELLS = 9;
constexpr std::chrono::hours TURN_TIME{48};

// The numbers of these enumerations travel to the client.
enum class Mode { Board = 1, ThreeInARow = 2, Duel = 3 };
enum class State { Waiting = 0, Started = 1, Finished = 2, Surrendered = 3, Expired = 4 };
enum class Badge { None = 0, Taken = 1, Missed = 2, Captured = 3 };

enum class Presence { Invited, Playing, Left };

struct Wildcard {
    int uses = 1;
    Stamp changed = 0;
};

/// One player's side of a game.
struct Seat {
    UserId user = NOBODY;
    Presence presence = Presence::Playing;
    bool hidden = false; ///< Deleted from this player's finished games.
    Tally tally;
    std::array<Wildcard, WILDCARD_KINDS> wildcards{};

    int square = 1;
    PerCategory<bool> stars{};
    Stamp lastMove = 0;

    int lastRound = 0; ///< The latest round that this player has reported.
    std::array<int, DUEL_ROUNDS> points{};
    std::array<bool, DUEL_ROUNDS> liveRoundsCounted{};
};

/// A cell of the three-in-a-row grid.
struct Cell {
    int category = 0;
    UserId holder = NOBODY;
    int hits = 0;
    Badge badge = Badge::None;
};

/// The duel of seven questions inside a board game.
struct Challenge {
    static constexpr int UNANSWERED = -1;
    enum class Phase { Open, ResultUnseen, Closed };

    struct Side {
        UserId user = NOBODY;
        int hits = UNANSWERED;
    };

    int id = 0; ///< Counts from 1 within the game.
    Stamp stamp = 0;
    Side challenger;
    Side challenged;
    PerCategory<QuestionId> questions{}; ///< All 0 until somebody asks for them.
    Phase phase = Phase::Open;
    UserId winner = NOBODY;
    int lostStar = 0; ///< A category, or 0 when the loser had no star.

    bool involves(UserId user) const { return challenger.user == user || challenged.user == user; }
    const Side& sideOf(UserId user) const { return challenger.user == user ? challenger : challenged; }
    const Side& otherSide(UserId user) const { return challenger.user == user ? challenged : challenger; }
};

struct Game {
    GameId id = 0;
    Mode mode = Mode::Board;
    std::string language;
    State state = State::Waiting;
    bool live = false; ///< A duel that the players' devices run; the server only hears how it went.
    TournamentId tournament = 0;
    Time created;
    Time deadline;

    std::vector<Seat> seats; ///< In turn order. A game that seeks an opponent has one.
    UserId turn = NOBODY;
    UserId winner = NOBODY;
    int round = 1;

    std::vector<Challenge> challenges;
    std::array<Cell, GRID_CELLS> cells{};
    std::array<int, DUEL_ROUNDS> roundCategories{};

    bool isOver() const { return state >= State::Finished; }
    bool isSeeking() const { return state == State::Waiting && seats.size() == 1; }
    bool isMultiplayer() const { return seats.size() > 2; }
    /// Over for this player, even if others play on.
    bool isOverFor(UserId user) const { return isOver() || seatOf(user).presence == Presence::Left; }

    bool hasPlayer(UserId user) const;
    /// Refuses the request when the user has no seat.
    Seat& seatOf(UserId user);
    const Seat& seatOf(UserId user) const;
    /// The next player in turn order who has not left; NOBODY when there is none.
    UserId playerAfter(UserId user) const;
};

} // namespace server
