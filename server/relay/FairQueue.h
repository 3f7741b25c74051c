#pragma once

// Work that many ask for, served in turns: one job of the next origin, then one of the next account, and so on. A
// busy origin or account waits for its own turn, and nobody else's. It holds the jobs for one thread that works
// through them, as the relay's proofs are.
//
// The server's `FairLine` takes turns by the same two keys, but a job of it waits until every one of its keys has
// had its turn, and its ranks go before the turns. Here the turns of the two keys alternate instead: a hello only
// claims its account until it is proven, so hellos that name another's account from many origins must not hold up
// that account's own hellos from an origin of its own, and no rank can be known before the proof.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace server::relay {

template <class Job>
class FairQueue {
public:
    void push(const std::string& origin, std::int64_t account, Job job) {
        const std::uint64_t number = ++lastNumber_;
        jobs_.emplace(number, Entry{origin, account, std::move(job)});
        byOrigin_[origin].insert(number);
        byAccount_[account].insert(number);
    }

    bool empty() const { return jobs_.empty(); }
    std::size_t size() const { return jobs_.size(); }

    /// The next job in turn. The queue must not be empty.
    Job pop() {
        accountsTurn_ = !accountsTurn_;
        const std::uint64_t number = accountsTurn_ ? next(byAccount_, lastAccount_) : next(byOrigin_, lastOrigin_);
        auto entry = jobs_.extract(number);
        remove(byOrigin_, entry.mapped().origin, number);
        remove(byAccount_, entry.mapped().account, number);
        return std::move(entry.mapped().job);
    }

private:
    struct Entry {
        std::string origin;
        std::int64_t account;
        Job job;
    };
    /// The numbers of each one's jobs, oldest first.
    template <class Key>
    using Queues = std::map<Key, std::set<std::uint64_t>>;

    /// The oldest job of the one after the last served, in the order of their keys.
    template <class Key>
    static std::uint64_t next(const Queues<Key>& queues, std::optional<Key>& last) {
        auto turn = last ? queues.upper_bound(*last) : queues.begin();
        if (turn == queues.end())
            turn = queues.begin();
        last = turn->first;
        return *turn->second.begin();
    }

    template <class Key>
    static void remove(Queues<Key>& queues, const Key& key, std::uint64_t number) {
        const auto queue = queues.find(key);
        queue->second.erase(number);
        if (queue->second.empty())
            queues.erase(queue);
    }

    std::map<std::uint64_t, Entry> jobs_;
    Queues<std::string> byOrigin_;
    Queues<std::int64_t> byAccount_;
    std::optional<std::string> lastOrigin_;
    std::optional<std::int64_t> lastAccount_;
    std::uint64_t lastNumber_ = 0;
    bool accountsTurn_ = false;
};

} // namespace server::relay
