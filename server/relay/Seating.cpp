/*
 * Keeps, under one mutex, which rooms two accounts share and which rooms have started their duel.
 * Accounts are put in order before a lookup, so it does not matter who is named first.
 */
#include "server/relay/Seating.h"

namespace server {

bool Seating::startDuel(Account one, Account other) {
    const std::lock_guard lock(mutex_);
    const auto shared = seated_.find(pair(one, other));
    if (one == other || shared == seated_.end())
        return false;
    // Stops at the first room that is newly marked, so one duel uses up one room even when the two
    // share several.
    return std::ranges::any_of(shared->second, [this](RoomId room) { return started_.insert(room).second; });
}

void Seating::seat(RoomId room, Account one, Account other) {
    const std::lock_guard lock(mutex_);
    seated_[pair(one, other)].insert(room);
}

void Seating::unseat(RoomId room, Account one, Account other) {
    const std::lock_guard lock(mutex_);
    const auto shared = seated_.find(pair(one, other));
    if (shared == seated_.end())
        return;
    shared->second.erase(room);
    if (shared->second.empty())
        seated_.erase(shared);
}

void Seating::close(RoomId room) {
    const std::lock_guard lock(mutex_);
    started_.erase(room);
}

} // namespace server
