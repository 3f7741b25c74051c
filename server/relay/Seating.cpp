#include "server/relay/Seating.h"

namespace server {

bool Seating::startDuel(Account one, Account other) {
    const std::lock_guard lock(mutex_);
    const auto shared = rooms_.find(pair(one, other));
    if (one == other || shared == rooms_.end() || shared->second.duels == 0)
        return false;
    --shared->second.duels;
    return true;
}

void Seating::seat(Account one, Account other) {
    const std::lock_guard lock(mutex_);
    Shared& shared = rooms_[pair(one, other)];
    ++shared.rooms;
    ++shared.duels;
}

// Which of the rooms goes is not known here: it is taken to be one that had started its duel, so that a room that
// has not yet started one can still do so.
void Seating::unseat(Account one, Account other) {
    const std::lock_guard lock(mutex_);
    const auto shared = rooms_.find(pair(one, other));
    if (shared == rooms_.end())
        return;
    if (--shared->second.rooms == 0)
        return static_cast<void>(rooms_.erase(shared));
    shared->second.duels = std::min(shared->second.duels, shared->second.rooms);
}

} // namespace server
