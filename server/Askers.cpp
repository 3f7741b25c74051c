/*
 * Remembers when each account last asked and compares the next request with it.
 */
#include "server/Askers.h"

#include <utility>

namespace server {

bool Askers::askedAgain(UserId account, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    if (last_.size() > FORGET_PAST)
        std::erase_if(last_, [&](const auto& entry) { return now - entry.second > LATELY; });
    const auto [known, isNew] = last_.try_emplace(account, now);
    // The new time replaces the old whatever the answer, so requests at 0, 15 and 30 ms count as
    // asked again from the second on.
    return !isNew && now - std::exchange(known->second, now) <= LATELY;
}

std::size_t Askers::size() {
    const std::scoped_lock lock(mutex_);
    return last_.size();
}

} // namespace server
