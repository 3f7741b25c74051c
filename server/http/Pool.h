#pragma once

// The connections of the HTTP front, bounded in all and for each origin, with room kept for newcomers.

#include "server/http/Exchange.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace server::http {

class Pool {
public:
    /// At most `most` connections in all, and `mostPerOrigin` from one origin (an address, or an IPv6 /64).
    Pool(std::size_t most, std::size_t mostPerOrigin);

    /// Makes room for a newcomer from `origin` and takes it in, or refuses it: false when everything that it would
    /// have to displace is being answered.
    ///
    /// At its origin's bound the newcomer displaces one of its own origin's; at the bound in all, one of the origin
    /// that holds the most. Of an origin, those that wait for their client to hang up go first, then those kept
    /// between requests, then those whose first request has yet to arrive whole, the oldest first. So an honest
    /// client, which sends its request at once and holds a connection or two, makes way only for a flood of
    /// connections from as many origins as the pool has room for.
    bool admit(const std::shared_ptr<Exchange>& newcomer, const std::string& origin);

    /// Closes every connection that is not being answered.
    void closeIdle();

    /// Of open connections, in all and from that origin.
    std::size_t size() const;
    std::size_t sizeOf(const std::string& origin) const;

private:
    struct Held {
        std::weak_ptr<Exchange> exchange;
        /// The order of admission.
        std::uint64_t number = 0;
    };
    /// Oldest first.
    using Origin = std::list<Held>;

    void forgetClosed();
    /// The one of the origin that makes way first, if any may.
    static Origin::iterator firstToGo(Origin& connections);
    bool displace(Origin& connections);

    const std::size_t most_;
    const std::size_t mostPerOrigin_;
    std::map<std::string, Origin, std::less<>> origins_;
    /// Of those in `origins_`, some of which may have closed since the last look.
    std::size_t size_ = 0;
    std::uint64_t admitted_ = 0;
};

} // namespace server::http
