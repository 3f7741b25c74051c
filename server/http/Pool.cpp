/*
 * Keeps a list of weak references to connections for each origin and decides which older
 * connection is closed when a newcomer needs its place. Admission drops closed entries if a bound
 * seems reached, then applies the origin's bound, then the total. The pool owns no connection, so
 * an expired reference counts as closed. No method takes a lock, so calls on one pool must not
 * overlap.
 */
#include "server/http/Pool.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace server::http {
namespace {

/// Lower goes first; none for a connection that may not be displaced.
std::optional<int> rankOf(Stage stage) {
    switch (stage) {
    case Stage::Closing:
        return 0;
    case Stage::Kept:
        return 1;
    case Stage::Opening:
        return 2;
    case Stage::Busy:
    case Stage::Closed:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// A bound of 0 becomes 1, since with 0 each newcomer would find nothing to displace and be
// refused.
Pool::Pool(std::size_t most, std::size_t mostPerOrigin)
    : most_(std::max<std::size_t>(1, most)), mostPerOrigin_(std::max<std::size_t>(1, mostPerOrigin)) {}

bool Pool::admit(const std::shared_ptr<Exchange>& newcomer, const std::string& origin) {
    // Those that have gone are counted until a bound seems reached.
    if (const auto found = origins_.find(origin);
        size_ >= most_ || (found != origins_.end() && found->second.size() >= mostPerOrigin_))
        forgetClosed();
    // Looked up after forgetClosed, which may erase this entry from the map. Displacing erases
    // only from a list, so the reference stays valid until the newcomer is appended.
    Origin& own = origins_[origin];
    // A displacement here also brings size_ below most_, so one newcomer never costs two
    // connections.
    if (own.size() >= mostPerOrigin_ && !displace(own))
        return false;
    if (size_ >= most_) {
        // The origin that holds the most, and of those the one whose connection has waited longest to go.
        Origin* heaviest = nullptr;
        std::tuple<std::size_t, int, std::uint64_t> best{0, 0, 0};
        for (auto& [name, connections] : origins_) {
            const auto first = firstToGo(connections);
            if (first == connections.end())
                continue;
            // The greatest wins, so rank and number are inverted: (3, 0, ~7), a closing
            // connection, beats (3, -1, ~2), an older one that is kept.
            const std::tuple<std::size_t, int, std::uint64_t> candidate{
                connections.size(), -*rankOf(first->exchange.lock()->stage()), ~first->number};
            if (heaviest == nullptr || candidate > best) {
                heaviest = &connections;
                best = candidate;
            }
        }
        if (heaviest == nullptr || !displace(*heaviest))
            return false;
    }
    own.push_back({newcomer, admitted_++});
    ++size_;
    return true;
}

void Pool::closeIdle() {
    for (auto& [name, connections] : origins_)
        for (const Held& held : connections)
            if (const auto exchange = held.exchange.lock(); exchange && exchange->stage() != Stage::Busy)
                exchange->close();
    forgetClosed();
}

std::size_t Pool::size() const {
    std::size_t open = 0;
    // Counted afresh, because size_ may still include closed connections.
    for (const auto& [name, connections] : origins_)
        open += sizeOf(name);
    return open;
}

std::size_t Pool::sizeOf(const std::string& origin) const {
    const auto found = origins_.find(origin);
    return found == origins_.end() ? 0 : std::ranges::count_if(found->second, [](const Held& held) {
        const auto exchange = held.exchange.lock();
        return exchange && exchange->stage() != Stage::Closed;
    });
}

void Pool::forgetClosed() {
    for (auto origin = origins_.begin(); origin != origins_.end();) {
        size_ -= std::erase_if(origin->second, [](const Held& held) {
            const auto exchange = held.exchange.lock();
            return !exchange || exchange->stage() == Stage::Closed;
        });
        // An origin left empty goes too, or the map would keep an entry for each origin ever seen.
        origin = origin->second.empty() ? origins_.erase(origin) : std::next(origin);
    }
}

Pool::Origin::iterator Pool::firstToGo(Origin& connections) {
    auto first = connections.end();
    std::optional<int> firstRank;
    for (auto held = connections.begin(); held != connections.end(); ++held) {
        const auto exchange = held->exchange.lock();
        const std::optional<int> rank = exchange ? rankOf(exchange->stage()) : std::nullopt;
        // Strictly lower, so the oldest wins among equals: of Kept 3, Closing 5 and Closing 8, it
        // is 5.
        if (rank && (!firstRank || *rank < *firstRank)) {
            first = held;
            firstRank = rank;
        }
    }
    return first;
}

bool Pool::displace(Origin& connections) {
    const auto first = firstToGo(connections);
    if (first == connections.end())
        return false;
    first->exchange.lock()->close();
    // Erased without waiting for the stage to become Closed, so the place is free at once.
    connections.erase(first);
    --size_;
    return true;
}

} // namespace server::http
