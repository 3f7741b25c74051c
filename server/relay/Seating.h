#pragma once

// Who sits with whom in the relay's rooms, by account, for the game server to ask from any thread.

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace server {

class Seating {
public:
    using Account = std::int64_t;
    /// Never the same for two rooms of one relay.
    using RoomId = std::uint64_t;

    /// Whether the two accounts have seats in one room now that has never started a live duel; if so, that room
    /// has now started its one. Seats given up and taken again are the same room.
    bool startDuel(Account one, Account other);

    /// The room seats these two now.
    void seat(RoomId room, Account one, Account other);
    /// It seats them no longer.
    void unseat(RoomId room, Account one, Account other);
    /// The room is gone.
    void close(RoomId room);

private:
    static std::pair<Account, Account> pair(Account one, Account other) { return std::minmax(one, other); }

    std::mutex mutex_;
    /// Two accounts may share more than one room.
    std::map<std::pair<Account, Account>, std::set<RoomId>> seated_;
    std::set<RoomId> started_;
};

} // namespace server
