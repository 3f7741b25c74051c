#pragma once

// A line for slow work that many callers want at once: a few turns run at a time, and the callers take turns by whom
// the work is for (an address, an account), so that whoever asks for much waits for their own turns and nobody else's.
// The waiting callers keep their threads, so the line is bounded; when it is full, the work with the weakest claim is
// turned away: that of the key that holds the most places, the newest of it, so that a newcomer whose keys hold
// nothing finds a place as long as some key holds more than one.

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace server {

class FairLine {
public:
    struct Place {
        /// Whom the work is for. Of the waiting work, that whose keys have all had their last turn longest ago goes
        /// first, so one key with much to do takes every other turn at most, and a key that has not been served lately
        /// goes before those that have.
        std::vector<std::string> keys;
        /// A rank below the line's `firstBelowRank` goes first, whatever the turns; among the others, a lower rank goes
        /// first where the keys have been served alike. When the line is full, a lower rank turns away a higher one
        /// whose keys hold as many places.
        int rank = 0;
    };

    struct Bounds {
        /// Turns that run at once.
        int atOnce = 1;
        /// Callers that wait for a turn, in all.
        int waiting = 4;
        /// Callers that wait for a turn with any one key.
        int waitingWithOneKey = 2;
        /// Turns that run at once with any one key; 0 sets no bound beyond `atOnce`.
        int atOnceWithOneKey = 0;
        /// Turns kept for work of a rank below `keptBelowRank`: the work of that rank or higher runs in the others.
        int kept = 0;
        int keptBelowRank = 0;
        /// Work of a lower rank goes before all the rest.
        int firstBelowRank = 1;
    };

    explicit FairLine(const Bounds& bounds) : bounds_(bounds) {}
    FairLine(const FairLine&) = delete;
    FairLine& operator=(const FairLine&) = delete;

    /// A turn that has begun, until it is destroyed. Empty when the work was turned away.
    class Turn {
    public:
        Turn() = default;
        Turn(Turn&& other) noexcept;
        Turn& operator=(Turn&& other) noexcept;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

        explicit operator bool() const { return line_ != nullptr; }

    private:
        friend class FairLine;
        Turn(FairLine* line, Place place) : line_(line), place_(std::move(place)) {}
        FairLine* line_ = nullptr;
        Place place_;
    };

    /// Waits for the work's turn. Turns it away at once, or later when work with a stronger claim needs its place in
    /// the line: fewer waiting with its busiest key, or else a lower rank, or else keys served longer ago.
    Turn enter(const Place& place);

    /// How many wait for a turn now.
    std::size_t waiting();
    /// How many turns run now.
    int running();

private:
    enum class Fate { Waiting, Served, TurnedAway };

    struct Waiter {
        Place place;
        std::uint64_t arrival = 0;
        Fate fate = Fate::Waiting;
        /// Told when its fate is decided.
        std::condition_variable decided;
    };

    /// How many wait with that key.
    int waitingWith(const std::string& key) const;
    void add(Waiter* waiter);
    void remove(Waiter* waiter);
    /// The number waiting with the busiest key, the rank, and the turn at which its keys were last served: the lower,
    /// the stronger the claim. Among those that share a key, the number is left out, being that key's for all.
    using Claim = std::tuple<int, int, std::uint64_t>;
    Claim claimOf(const Place& place, int extra, const std::string* sharedKey) const;
    /// The turn at which the last of its keys was served; 0 when none was lately.
    std::uint64_t lastServed(const Place& place) const;
    /// The waiter with the weakest claim among those with that key, or among all without one, but for those chosen.
    Waiter* weakest(const std::string* key, const std::vector<Waiter*>& chosen) const;
    /// Turns away a weaker waiter where the place needs its room. False when the place itself is the weakest.
    bool makeRoom(const Place& place);
    /// Whether none of its keys, nor its rank, has all the turns that it may have at once.
    bool mayStart(const Place& place) const;
    bool isOutsideKeptTurns(const Place& place) const;
    /// Starts the turns of the waiters that come next, as long as there is room.
    void startNext();
    void start(const Place& place);
    void leave(const Place& place);
    void forgetOldTurns();

    const Bounds bounds_;
    std::mutex mutex_;
    int running_ = 0;
    /// Of those, the turns of work that may not use the turns kept for lower ranks.
    int runningOutsideKept_ = 0;
    std::uint64_t arrivals_ = 0;
    std::uint64_t turns_ = 0;
    /// Each lives on the stack of the caller that waits.
    std::vector<Waiter*> waiters_;
    /// How many of them wait with each key, while there are any.
    std::map<std::string, int, std::less<>> waitingWith_;
    /// The turn at which each key was last served.
    std::map<std::string, std::uint64_t, std::less<>> lastTurn_;
    /// The turns running with each key, while there are any.
    std::map<std::string, int, std::less<>> runningWith_;
};

} // namespace server
