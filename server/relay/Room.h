#pragma once

// One room of the relay: its two seats, its properties and its cache of events.

#include "server/relay/Budget.h"
#include "server/relay/Peer.h"

#include <optional>
#include <vector>

namespace server {
class Seating;
}

namespace server::relay {

/// A `Peer` handed to anything but `admit` and `readmit` must be seated here.
class Room {
public:
    /// What a room may hold: what the game uses, many times over.
    static constexpr std::size_t MAX_PROPERTIES = 32;
    static constexpr std::size_t MAX_PROPERTIES_SIZE = 32 * 1024;
    static constexpr std::size_t MAX_LISTED = 16;
    static constexpr std::size_t MAX_NAME_SIZE = 8 * 1024;
    static constexpr std::size_t MAX_CACHED_EVENTS = 256;
    /// Replaying a full cache must fit in a connection's backlog.
    static constexpr std::size_t MAX_CACHE_SIZE = 256 * 1024;

    struct Keeping {
        /// Of all rooms together; what a room keeps is taken from it.
        Budget& budget;
        /// May be null.
        Seating* seating = nullptr;
    };

    /// Whether a room could be made of these, within the limits above.
    static bool fits(const std::string& name, const rooms::RoomOptions& options);
    /// What a new room of these keeps, in bytes; `fits` must hold.
    static std::size_t sizeOf(const std::string& name, const rooms::RoomOptions& options);

    /// The caller has taken `sizeOf` from the budget, and the room gives it back.
    Room(std::string name, const rooms::RoomOptions& options, const Peer& creator, std::uint64_t age, Time now,
         Keeping keeping);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;
    ~Room();

    const std::string& name() const { return view_.name; }
    /// Lower in older rooms, and never the same for two: the seating knows a room by it.
    std::uint64_t age() const { return age_; }
    const std::string& creatorAddress() const { return creatorAddress_; }
    /// The listed properties, which a random join may look for.
    std::vector<std::pair<std::string, rooms::Value>> listedProperties() const;
    /// Someone is in it, it is open and visible, and a seat is free.
    bool waiting() const;
    /// Waits for a second player, whom anyone may see in the lobby.
    bool listed() const { return addressee_.empty() && waiting(); }
    /// Whether a random join with that filter may come in.
    bool matches(const rooms::Properties& filter) const;
    /// Whether this peer may take a free seat.
    bool welcomes(const Peer& peer) const;
    /// Whether nobody is in it now; seats may be kept for players who come back.
    bool deserted() const;

    Result admit(Peer& peer, const std::string& playerName);
    Result readmit(Peer& peer, const wire::Rejoin& claim, Time now);
    void release(Peer& peer, bool keepSeat, Time now);
    /// Gives up the seats that have been kept long enough. Returns whether the room's own time is up.
    bool expire(Time now);

    void serve(Peer& peer, const wire::Raise& raise);
    void serve(Peer& peer, const wire::Forget& forget);
    void serve(Peer& peer, const wire::SetProperties& update);
    void serve(Peer& peer, const wire::SetAccess& access);
    /// The number of the last event taken from that player.
    std::uint64_t accepted(const Peer& peer) { return seatOf(peer).accepted; }

private:
    struct Seat {
        std::int32_t number = 0;
        std::string playerName;
        std::int64_t account = 0;
        std::string secret;
        /// Null while the player is inactive.
        Peer* peer = nullptr;
        Time inactiveSince;
        std::uint64_t accepted = 0;

        rooms::Player player() const { return {number, playerName, peer != nullptr, account}; }
    };

    struct CachedEvent {
        wire::Delivery delivery;
        std::size_t size = 0;
    };

    Seat& seatOf(const Peer& peer);
    void occupy(Seat& seat, Peer& peer, std::uint64_t handled);
    void tellOthers(std::int32_t number, const wire::Reply& reply);
    /// The accounts of the two seats, if the room seats two players of known accounts.
    std::optional<std::pair<std::int64_t, std::int64_t>> pair() const;
    /// Tells the seating of the two accounts, if the room seats two.
    void pairUp(bool seated);
    template <class Change>
    void changeSeats(Change change);

    /// Its players stay empty: the seats are the record of them.
    rooms::Room view_;
    const std::set<std::string> listed_;
    const std::string addressee_;
    const std::int64_t creatorAccount_;
    const std::string creatorAddress_;
    const std::chrono::milliseconds seatLifetime_;
    const std::chrono::milliseconds emptyLifetime_;
    const std::uint64_t age_;
    Keeping keeping_;
    /// Taken from the budget.
    std::size_t size_ = 0;
    Time lastDeparture_;
    std::vector<Seat> seats_;
    std::int32_t lastNumber_ = 0;
    std::vector<CachedEvent> cache_;
    std::size_t cacheSize_ = 0;
    std::uint64_t lastSerial_ = 0;
};

} // namespace server::relay
