#pragma once

// Connections held at once, bounded in all and for each origin (an address, or an IPv6 /64). When the pool is full,
// the origin that holds the most makes way for a newcomer, with the one of its own that has done least; at its own
// bound, a newcomer displaces one of its own origin's. So a host that holds a connection or two makes way only for a
// flood from as many origins as the pool has room for. Both ports keep their connections so, and the relay its rooms.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace server {

/// How readily a member makes way for a newcomer.
enum class Yield {
    /// For any newcomer, its own origin's included.
    Freely,
    /// For a newcomer of its own origin, or of one that, counting it, would hold no more than the member's: a host
    /// that holds more never pushes out what a host of fewer holds.
    Readily,
    /// Only for a newcomer whose origin, counting it, would still hold fewer than the member's: among equal shares
    /// what is in use stays, so that hosts that hold as many cannot push each other out for ever.
    ToSmaller,
    Never,
};

struct Standing {
    Yield yield = Yield::Freely;
    /// Of those that yield alike, lower makes way first; of equals, the oldest.
    int rank = 0;

    bool operator==(const Standing&) const = default;
    friend bool operator<(Standing one, Standing other) {
        return std::pair(one.yield, one.rank) < std::pair(other.yield, other.rank);
    }
};

/// Whether a member of that standing makes way, its origin holding `held` and the newcomer's origin holding
/// `newcomersHeld` with the newcomer counted.
constexpr bool makesWay(Standing standing, std::size_t held, std::size_t newcomersHeld, bool sameOrigin) {
    switch (standing.yield) {
    case Yield::Freely:
        return true;
    case Yield::Readily:
        return sameOrigin || held >= newcomersHeld;
    case Yield::ToSmaller:
        return !sameOrigin && held > newcomersHeld;
    case Yield::Never:
        return false;
    }
    return false;
}

/// `Member` has `Standing standing() const`, `bool isOpen() const` and `void makeWay()`, which closes it. The pool
/// does not own its members: one that has gone or closed is forgotten.
template <class Member>
class Pool {
public:
    Pool(std::size_t most, std::size_t mostPerOrigin)
        : most_(std::max<std::size_t>(1, most)), mostPerOrigin_(std::max<std::size_t>(1, mostPerOrigin)) {}

    /// Makes room for a newcomer from `origin` and takes it in, closing the member that makes way; or refuses it,
    /// when no member may make way for it.
    bool admit(const std::shared_ptr<Member>& newcomer, const std::string& origin) {
        // Those that have gone are counted until a bound seems reached.
        if (const auto found = origins_.find(origin);
            size_ >= most_ || (found != origins_.end() && found->second.size() >= mostPerOrigin_))
            forgetClosed();
        auto own = origins_.try_emplace(origin).first;
        const bool admitted = (own->second.size() < mostPerOrigin_ || displace(own->second, own)) &&
                              (size_ < most_ || displaceForNewcomerOf(own));
        if (!admitted) {
            if (own->second.empty())
                origins_.erase(own);
            return false;
        }
        own->second.push_back({newcomer, admitted_++});
        ++size_;
        return true;
    }

    /// Calls `visit(member)` for each open member.
    template <class Visit>
    void forEach(Visit visit) {
        forgetClosed();
        for (auto& [origin, members] : origins_)
            for (const Held& held : members)
                if (const auto member = held.member.lock())
                    visit(*member);
    }

    /// Of open members, in all and from that origin.
    std::size_t size() const {
        std::size_t open = 0;
        for (const auto& [origin, members] : origins_)
            open += sizeOf(origin);
        return open;
    }
    std::size_t sizeOf(const std::string& origin) const {
        const auto found = origins_.find(origin);
        if (found == origins_.end())
            return 0;
        std::size_t open = 0;
        for (const Held& held : found->second)
            open += isOpen(held) ? 1 : 0;
        return open;
    }

private:
    struct Held {
        std::weak_ptr<Member> member;
        /// The order of admission.
        std::uint64_t number = 0;
    };
    /// Oldest first.
    using Members = std::list<Held>;
    using Origins = std::map<std::string, Members, std::less<>>;

    static bool isOpen(const Held& held) {
        const auto member = held.member.lock();
        return member && member->isOpen();
    }

    void forgetClosed() {
        for (auto origin = origins_.begin(); origin != origins_.end();) {
            size_ -= std::erase_if(origin->second, [](const Held& held) { return !isOpen(held); });
            origin = origin->second.empty() ? origins_.erase(origin) : std::next(origin);
        }
    }

    /// The member of `members` that makes way first for a newcomer of `newcomers`, which would then hold that many.
    static std::optional<std::pair<typename Members::iterator, Standing>> firstToGo(Members& members, bool sameOrigin,
                                                                                    std::size_t newcomersHeld) {
        std::optional<std::pair<typename Members::iterator, Standing>> first;
        for (auto held = members.begin(); held != members.end(); ++held) {
            const auto member = held->member.lock();
            if (!member || !member->isOpen())
                continue;
            const Standing standing = member->standing();
            if (makesWay(standing, members.size(), newcomersHeld, sameOrigin) && (!first || standing < first->second))
                first.emplace(held, standing);
        }
        return first;
    }

    /// Closes the first to go of `members`, if one may go for the newcomer of `own`.
    bool displace(Members& members, typename Origins::iterator own) {
        const auto first = firstToGo(members, &members == &own->second, own->second.size() + 1);
        if (!first)
            return false;
        const auto member = first->first->member.lock();
        members.erase(first->first);
        --size_;
        member->makeWay();
        return true;
    }

    /// The pool is full: the origin that holds the most gives way, and of those that hold as many, the one whose
    /// first to go stands lowest, then the one whose first to go is oldest.
    bool displaceForNewcomerOf(typename Origins::iterator own) {
        struct Candidate {
            Members* members;
            Standing standing;
            std::uint64_t number;
        };
        std::optional<Candidate> best;
        const auto before = [](const Candidate& one, const Candidate& other) {
            return std::tuple(other.members->size(), one.standing, one.number) <
                   std::tuple(one.members->size(), other.standing, other.number);
        };
        for (auto& [origin, members] : origins_) {
            if (const auto first = firstToGo(members, &members == &own->second, own->second.size() + 1)) {
                const Candidate candidate{&members, first->second, first->first->number};
                if (!best || before(candidate, *best))
                    best = candidate;
            }
        }
        return best && displace(*best->members, own);
    }

    const std::size_t most_;
    const std::size_t mostPerOrigin_;
    Origins origins_;
    /// Of those in `origins_`, some of which may have closed since the last look.
    std::size_t size_ = 0;
    std::uint64_t admitted_ = 0;
};

} // namespace server
