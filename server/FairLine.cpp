#include "server/FairLine.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace server {
namespace {

/// The keys served within this many turns are remembered; those served longer ago count as never served.
constexpr std::uint64_t TURNS_REMEMBERED = 4096;

} // namespace

FairLine::Turn::Turn(Turn&& other) noexcept : line_(std::exchange(other.line_, nullptr)) {}

FairLine::Turn& FairLine::Turn::operator=(Turn&& other) noexcept {
    std::swap(line_, other.line_);
    return *this;
}

FairLine::Turn::~Turn() {
    if (line_ != nullptr)
        line_->leave();
}

FairLine::Turn FairLine::enter(const Place& place) {
    std::unique_lock lock(mutex_);
    if (running_ < bounds_.atOnce && waiters_.empty()) {
        ++running_;
        serve(place);
        return Turn(this);
    }
    if (!makeRoom(place))
        return {};
    Waiter waiter{.place = place, .arrival = ++arrivals_};
    waiters_.push_back(&waiter);
    changed_.wait(lock, [&] { return waiter.fate != Fate::Waiting; });
    return waiter.fate == Fate::Served ? Turn(this) : Turn();
}

std::size_t FairLine::waiting() {
    const std::scoped_lock lock(mutex_);
    return waiters_.size();
}

int FairLine::waitingWith(const std::string& key) const {
    return static_cast<int>(std::ranges::count_if(waiters_, [&](const Waiter* waiter) {
        return std::ranges::find(waiter->place.keys, key) != waiter->place.keys.end();
    }));
}

std::pair<int, int> FairLine::claimOf(const Place& place, int extra) const {
    int busiest = 0;
    for (const std::string& key : place.keys)
        busiest = std::max(busiest, waitingWith(key) + extra);
    return {place.rank, busiest};
}

FairLine::Waiter* FairLine::weakest(const std::string* key) {
    Waiter* found = nullptr;
    std::pair<int, int> weakestClaim;
    for (Waiter* waiter : waiters_) {
        if (key != nullptr && std::ranges::find(waiter->place.keys, *key) == waiter->place.keys.end())
            continue;
        // Among equal claims the newest is the weakest, so the list goes through to the end.
        if (const std::pair<int, int> claim = claimOf(waiter->place, 0); found == nullptr || claim >= weakestClaim) {
            found = waiter;
            weakestClaim = claim;
        }
    }
    return found;
}

bool FairLine::makeRoom(const Place& place) {
    const auto giveWayIfWeaker = [&](const std::string* key) {
        Waiter* const weaker = weakest(key);
        // The newcomer is the newest of all, so it loses a tie.
        if (weaker == nullptr || claimOf(weaker->place, 0) <= claimOf(place, 1))
            return false;
        weaker->fate = Fate::TurnedAway;
        std::erase(waiters_, weaker);
        changed_.notify_all();
        return true;
    };
    if (std::cmp_greater_equal(waiters_.size(), bounds_.waiting) && !giveWayIfWeaker(nullptr))
        return false;
    for (const std::string& key : place.keys)
        if (waitingWith(key) >= bounds_.waitingWithOneKey && !giveWayIfWeaker(&key))
            return false;
    return true;
}

void FairLine::serve(const Place& place) {
    ++turns_;
    for (const std::string& key : place.keys)
        lastTurn_[key] = turns_;
    forgetOldTurns();
}

void FairLine::leave() {
    const std::scoped_lock lock(mutex_);
    --running_;
    if (waiters_.empty())
        return;
    const auto lastTurnOf = [&](const Waiter* waiter) {
        std::uint64_t last = 0;
        for (const std::string& key : waiter->place.keys)
            if (const auto known = lastTurn_.find(key); known != lastTurn_.end())
                last = std::max(last, known->second);
        return std::tuple(waiter->place.rank, last, waiter->arrival);
    };
    const auto next = std::ranges::min_element(waiters_, {}, lastTurnOf);
    Waiter* const chosen = *next;
    waiters_.erase(next);
    ++running_;
    serve(chosen->place);
    chosen->fate = Fate::Served;
    changed_.notify_all();
}

void FairLine::forgetOldTurns() {
    if (lastTurn_.size() > 2 * TURNS_REMEMBERED)
        std::erase_if(lastTurn_, [&](const auto& entry) { return entry.second + TURNS_REMEMBERED < turns_; });
}

} // namespace server
