#pragma once

// Which accounts ask for their lists without a pause, so that the lists of those that look now and then go first.

#include "server/rules/Basics.h"

#include <chrono>
#include <cstddef>
#include <mutex>
#include <unordered_map>

namespace server {

class Askers {
public:
    using Clock = std::chrono::steady_clock;

    /// How soon after its last a list counts as asked again, served or not.
    static constexpr std::chrono::milliseconds LATELY{20};
    /// Beyond this many accounts, those that have not asked lately are forgotten.
    static constexpr std::size_t FORGET_PAST = 4096;

    /// Whether the account asked for a list lately, as it asks for another at `now`.
    bool askedAgain(UserId account, Clock::time_point now);
    std::size_t size();

private:
    std::mutex mutex_;
    std::unordered_map<UserId, Clock::time_point> last_;
};

} // namespace server
