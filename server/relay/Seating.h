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

    /// Whether the two accounts have seats in one room now.
    bool together(Account one, Account other) const;

    void seat(Account one, Account other);
    void unseat(Account one, Account other);

private:
    static std::pair<Account, Account> pair(Account one, Account other) { return std::minmax(one, other); }

    mutable std::mutex mutex_;
    /// Two accounts may share more than one room.
    std::map<std::pair<Account, Account>, int> rooms_;
};

} // namespace server
