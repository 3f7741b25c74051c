#pragma once

// What each player would be pushed on a phone, kept until their game asks for it, for a while and a few at a time.

#include "server/rules/Game.h"

#include <string>
#include <vector>

namespace server {

class Database;

/// The numbers are stored.
enum class NoticeKind { NewGame = 1, Turn = 2, Challenge = 3, LiveDuel = 4, TournamentMatch = 5 };

struct Notice {
    UserId user = NOBODY; ///< Whose it is.
    NoticeKind kind = NoticeKind::Turn;
    Mode mode = Mode::Board;
    GameId game = 0; ///< 0 for a live-duel invitation, whose game does not exist yet.
    TournamentId tournament = 0;
    UserId other = NOBODY; ///< Who moved, invited or is met.
    Time until;
};

/// A notice as its player receives it.
struct DeliveredNotice {
    Notice notice;
    std::string otherName; ///< Empty when that account has gone.
    std::int64_t id = 0;   ///< By which the game says that it has it.
};

class NoticeStore {
public:
    /// Past it, strangers' invitations go first, then other notices of running games, and friends' notices last;
    /// the oldest of each go first.
    static constexpr int MAX_PER_PLAYER = 20;
    /// Of new games and live duels from one sender; the oldest go first.
    static constexpr int MAX_INVITATIONS_PER_SENDER = 5;

    explicit NoticeStore(Database& database) : database_(database) {}

    /// Replaces the player's earlier notice about the same game, and that of the sender's earlier invitation to a
    /// live duel.
    void post(const Notice& notice);
    /// At most this many notices are acknowledged at once.
    static constexpr std::size_t MAX_ACKNOWLEDGED = 64;

    /// Those still current, oldest first, each handed over once.
    std::vector<DeliveredNotice> take(UserId user, Time now);
    /// Forgets those of the player's notices that the game has safely, and hands over all that are left and still
    /// current, oldest first, again and again until the game has them.
    std::vector<DeliveredNotice> handOver(UserId user, const std::vector<int>& acknowledged, Time now);

private:
    std::vector<DeliveredNotice> current(UserId user, Time now);

    Database& database_;
};

} // namespace server
