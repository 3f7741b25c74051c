#pragma once

// Who sits with whom in the relay's rooms, by account, for the game server to ask from any thread.

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

namespace server {

class Seating {
public:
    using Account = std::int64_t;

    /// Whether the two accounts have seats in one room now that has not yet started a live duel between them; if
    /// so, that room has now started one. A new pair of seats is needed for the next.
    bool startDuel(Account one, Account other);

    void seat(Account one, Account other);
    void unseat(Account one, Account other);

private:
    static std::pair<Account, Account> pair(Account one, Account other) { return std::minmax(one, other); }

    struct Shared {
        /// Two accounts may share more than one room.
        int rooms = 0;
        /// Of those rooms, how many have not started a duel.
        int duels = 0;
    };

    std::mutex mutex_;
    std::map<std::pair<Account, Account>, Shared> rooms_;
};

} // namespace server
