/*
 * Lets a bounded number of callers run at once and makes the others wait, each on its own
 * condition variable, until another thread decides their fate. `enter` starts a turn, refuses it
 * or queues it; destroying the `Turn` calls `leave`, which gives back its counts and starts
 * whoever comes next. One mutex guards all the counts, and the private methods expect it to be
 * held, except `leave`, which takes it itself.
 */
#include "server/FairLine.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace server {
namespace {

/// The keys served within this many turns are remembered; those served longer ago count as never served.
constexpr std::uint64_t TURNS_REMEMBERED = 4096;

} // namespace

// The source loses its line, so that only one of the two objects gives the turn back.
FairLine::Turn::Turn(Turn&& other) noexcept
    : line_(std::exchange(other.line_, nullptr)), place_(std::move(other.place_)) {}

// A turn held here before passes to `other` and ends when that is destroyed, not at the
// assignment.
FairLine::Turn& FairLine::Turn::operator=(Turn&& other) noexcept {
    std::swap(line_, other.line_);
    std::swap(place_, other.place_);
    return *this;
}

// Takes the line's mutex, so the line must outlive its turns.
FairLine::Turn::~Turn() {
    if (line_ != nullptr)
        line_->leave(place_);
}

FairLine::Turn FairLine::enter(const Place& place) {
    std::unique_lock lock(mutex_);
    // While there is room, every waiter that may start has started.
    if (running_ < bounds_.atOnce && mayStart(place)) {
        start(place);
        return Turn(this, place);
    }
    if (!makeRoom(place))
        return {};
    Waiter waiter{.place = place, .arrival = ++arrivals_};
    add(&waiter);
    // The waiter is on this stack, so whoever decides its fate first removes its pointer from the
    // list, under the lock. The condition also covers wakeups without a decision.
    waiter.decided.wait(lock, [&] { return waiter.fate != Fate::Waiting; });
    return waiter.fate == Fate::Served ? Turn(this, place) : Turn();
}

std::size_t FairLine::waiting() {
    const std::scoped_lock lock(mutex_);
    return waiters_.size();
}

int FairLine::running() {
    const std::scoped_lock lock(mutex_);
    return running_;
}

int FairLine::waitingWith(const std::string& key) const {
    const auto waiting = waitingWith_.find(key);
    return waiting == waitingWith_.end() ? 0 : waiting->second;
}

void FairLine::add(Waiter* waiter) {
    waiters_.push_back(waiter);
    for (const std::string& key : waiter->place.keys)
        ++waitingWith_[key];
}

// Only for a waiter that was added: its keys are looked up without a check for missing ones.
void FairLine::remove(Waiter* waiter) {
    std::erase(waiters_, waiter);
    for (const std::string& key : waiter->place.keys)
        if (const auto waiting = waitingWith_.find(key); --waiting->second == 0)
            waitingWith_.erase(waiting);
}

// The most recent of the keys counts: keys served at turns 5 and 9 give 9.
std::uint64_t FairLine::lastServed(const Place& place) const {
    std::uint64_t last = 0;
    for (const std::string& key : place.keys)
        if (const auto known = lastTurn_.find(key); known != lastTurn_.end())
            last = std::max(last, known->second);
    return last;
}

// `extra` is 1 for a newcomer, which is not yet in the counts, so that it is compared as if it
// were already waiting.
FairLine::Claim FairLine::claimOf(const Place& place, int extra, const std::string* sharedKey) const {
    int busiest = 0;
    if (sharedKey == nullptr)
        for (const std::string& key : place.keys)
            busiest = std::max(busiest, waitingWith(key) + extra);
    return {busiest, place.rank, lastServed(place)};
}

FairLine::Waiter* FairLine::weakest(const std::string* key, const std::vector<Waiter*>& chosen) const {
    Waiter* found = nullptr;
    Claim weakestClaim;
    for (Waiter* waiter : waiters_) {
        if (std::ranges::find(chosen, waiter) != chosen.end() ||
            (key != nullptr && std::ranges::find(waiter->place.keys, *key) == waiter->place.keys.end()))
            continue;
        // Among equal claims the newest is the weakest, so the list goes through to the end.
        if (const Claim claim = claimOf(waiter->place, 0, key); found == nullptr || claim >= weakestClaim) {
            found = waiter;
            weakestClaim = claim;
        }
    }
    return found;
}

// With room for three, where one key holds two places and another one, a newcomer with a fresh key
// claims 1 against 2, so the newest of the pair goes, if their ranks are equal.
bool FairLine::makeRoom(const Place& place) {
    // Who would have to give way, all found before any does, since the newcomer may still be the weakest for one key.
    std::vector<Waiter*> givingWay;
    const auto weakerThanNewcomer = [&](const std::string* key) {
        Waiter* const weaker = weakest(key, givingWay);
        // The newcomer is the newest of all, so it loses a tie.
        if (weaker == nullptr || claimOf(weaker->place, 0, key) <= claimOf(place, 1, key))
            return false;
        givingWay.push_back(weaker);
        return true;
    };
    for (const std::string& key : place.keys) {
        const auto alreadyGoing = std::ranges::count_if(givingWay, [&](const Waiter* waiter) {
            return std::ranges::find(waiter->place.keys, key) != waiter->place.keys.end();
        });
        // Waiters already chosen count as gone, so one that shares two full keys with the newcomer
        // makes room in both.
        if (waitingWith(key) - alreadyGoing >= bounds_.waitingWithOneKey && !weakerThanNewcomer(&key))
            return false;
    }
    if (std::cmp_greater_equal(waiters_.size() - givingWay.size(), bounds_.waiting) && !weakerThanNewcomer(nullptr))
        return false;
    for (Waiter* waiter : givingWay) {
        waiter->fate = Fate::TurnedAway;
        remove(waiter);
        // The lock is still held here, so the waiter cannot return and destroy its condition
        // variable during the call.
        waiter->decided.notify_one();
    }
    return true;
}

bool FairLine::isOutsideKeptTurns(const Place& place) const {
    return bounds_.kept > 0 && place.rank >= bounds_.keptBelowRank;
}

// With 3 at once, 1 kept and `keptBelowRank` 1, work of rank 1 gets two turns at most, while rank
// 0 may use all three.
bool FairLine::mayStart(const Place& place) const {
    if (isOutsideKeptTurns(place) && runningOutsideKept_ >= bounds_.atOnce - bounds_.kept)
        return false;
    return bounds_.atOnceWithOneKey == 0 || std::ranges::none_of(place.keys, [&](const std::string& key) {
               const auto running = runningWith_.find(key);
               return running != runningWith_.end() && running->second >= bounds_.atOnceWithOneKey;
           });
}

void FairLine::start(const Place& place) {
    ++running_;
    runningOutsideKept_ += isOutsideKeptTurns(place) ? 1 : 0;
    // Counted before it is recorded, so the first turn is 1 and 0 still means not served.
    ++turns_;
    for (const std::string& key : place.keys) {
        lastTurn_[key] = turns_;
        ++runningWith_[key];
    }
    forgetOldTurns();
}

void FairLine::startNext() {
    // The lowest goes first. With `firstBelowRank` 1, ranks 1 and 5 both begin with 1, so the last
    // turn decides before the rank does.
    const auto order = [&](const Waiter* waiter) {
        const int rank = waiter->place.rank;
        return std::tuple(std::min(rank, bounds_.firstBelowRank), lastServed(waiter->place), rank, waiter->arrival);
    };
    while (running_ < bounds_.atOnce) {
        auto next = waiters_.end();
        // Waiters that may not start yet are passed over, so they hold up nobody behind them. The
        // search is repeated for each free turn, because `start` changes both the counts and the
        // order.
        for (auto waiter = waiters_.begin(); waiter != waiters_.end(); ++waiter)
            if (mayStart((*waiter)->place) && (next == waiters_.end() || order(*waiter) < order(*next)))
                next = waiter;
        if (next == waiters_.end())
            return;
        // Copied out first, since `remove` erases from the vector and invalidates `next`.
        Waiter* const chosen = *next;
        remove(chosen);
        start(chosen->place);
        chosen->fate = Fate::Served;
        chosen->decided.notify_one();
    }
}

// The place must be the one given to `start`, so that the same counts come down, and they must do
// so before `startNext` reads them.
void FairLine::leave(const Place& place) {
    const std::scoped_lock lock(mutex_);
    --running_;
    runningOutsideKept_ -= isOutsideKeptTurns(place) ? 1 : 0;
    for (const std::string& key : place.keys)
        if (const auto running = runningWith_.find(key); --running->second == 0)
            runningWith_.erase(running);
    startNext();
}

void FairLine::forgetOldTurns() {
    // Nothing is forgotten until more than 8,192 keys are known. At turn 10,000 a sweep then drops
    // those last served before turn 5,904.
    if (lastTurn_.size() > 2 * TURNS_REMEMBERED)
        std::erase_if(lastTurn_, [&](const auto& entry) { return entry.second + TURNS_REMEMBERED < turns_; });
}

} // namespace server
