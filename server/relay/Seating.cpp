#include "server/relay/Seating.h"

namespace server {

bool Seating::together(Account one, Account other) const {
    const std::lock_guard lock(mutex_);
    return one != other && rooms_.contains(pair(one, other));
}

void Seating::seat(Account one, Account other) {
    const std::lock_guard lock(mutex_);
    ++rooms_[pair(one, other)];
}

void Seating::unseat(Account one, Account other) {
    const std::lock_guard lock(mutex_);
    const auto shared = rooms_.find(pair(one, other));
    if (shared != rooms_.end() && --shared->second == 0)
        rooms_.erase(shared);
}

} // namespace server
