#pragma once

// One room of the relay: its two seats, its properties and its cache of events.

#include "server/relay/Peer.h"

#include <vector>

namespace server::relay {

/// A `Peer` handed to anything but `admit` and `readmit` must be seated here.
class Room {
public:
    Room(std::string name, const rooms::RoomOptions& options, Time now);
    Room(const Room&) = delete;
    Room& operator=(const Room&) = delete;

    const std::string& name() const { return view_.name; }
    Time created() const { return created_; }
    /// Whether a random join with that filter may come in.
    bool matches(const rooms::Properties& filter) const;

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
        std::string secret;
        /// Null while the player is inactive.
        Peer* peer = nullptr;
        Time inactiveSince;
        std::uint64_t accepted = 0;

        rooms::Player player() const { return {number, playerName, peer != nullptr}; }
    };

    struct CachedEvent {
        wire::Delivery delivery;
        std::size_t size = 0;
    };

    Seat& seatOf(const Peer& peer);
    bool deserted() const;
    void occupy(Seat& seat, Peer& peer, std::uint64_t handled);
    void tellOthers(std::int32_t number, const wire::Reply& reply);

    /// Its players stay empty: the seats are the record of them.
    rooms::Room view_;
    const std::vector<std::string> listed_;
    const std::chrono::milliseconds seatLifetime_;
    const std::chrono::milliseconds emptyLifetime_;
    const Time created_;
    Time lastDeparture_;
    std::vector<Seat> seats_;
    std::int32_t lastNumber_ = 0;
    std::vector<CachedEvent> cache_;
    std::size_t cacheSize_ = 0;
    std::uint64_t lastSerial_ = 0;
};

} // namespace server::relay
