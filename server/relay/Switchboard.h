#pragma once

// The rules of the relay, free of sockets and clocks: greets clients, finds them a room, and hands their other
// requests to that room.

#include "server/relay/Accounts.h"
#include "server/relay/Room.h"

#include <map>
#include <set>
#include <tuple>

namespace server::relay {

class Switchboard {
public:
    /// The most entries of a random join's filter.
    static constexpr std::size_t MAX_FILTER = 16;
    /// At most this many rooms at once.
    static constexpr std::size_t MAX_ROOMS = 20'000;

    struct Options {
        std::string appId;
        /// Without it, every link is nobody's.
        IdentifyAccount identify;
        /// May be null.
        Seating* seating = nullptr;
        /// What all rooms together may keep, in bytes.
        std::size_t memoryLimit = std::size_t{256} << 20;
        /// Rooms created from one address that may exist at once, empty ones included. When all rooms together are at
        /// their bound, in number or in memory, the address that has created the most gives up its oldest room that
        /// nobody is in, for a newcomer whose address would still hold fewer; of addresses that hold as many, the
        /// oldest such room goes.
        std::size_t roomsPerAddress = 64;
    };

    explicit Switchboard(Options options);

    /// A new link, which is sent its challenge.
    void open(Peer& peer);
    void serve(Peer& peer, const wire::Request& request, Time now);
    /// The request if it is a hello whose account must be proven by `identify` before it is served. That may be done
    /// elsewhere, and the hello then answered by `welcome` instead of `serve`.
    const wire::Hello* awaitsProof(const Peer& peer, const wire::Request& request) const;
    /// Answers the hello, given the name that `identify` found for it (none: the proof failed).
    void welcome(Peer& peer, const wire::Hello& hello, const std::optional<std::string>& accountName);
    /// The peer's link has ended. Its seat is kept.
    void drop(Peer& peer, Time now);
    /// Removes the seats and rooms whose time is up.
    void expire(Time now);

    /// What the rooms keep, in bytes.
    std::size_t keptSize() const { return budget_.used(); }
    /// The rooms that wait for a second player, of every version.
    std::size_t waitingRooms() const;

private:
    /// The application's version, then the room's name.
    using RoomKey = std::pair<std::string, std::string>;
    struct Older {
        bool operator()(const Room* one, const Room* other) const { return one->age() < other->age(); }
    };
    using ByAge = std::set<Room*, Older>;
    /// The application's version, then a listed property.
    using PropertyKey = std::tuple<std::string, std::string, rooms::Value>;

    void greet(Peer& peer, const wire::Hello& hello);
    bool fromThisApp(const wire::Hello& hello) const;
    void leave(Peer& peer, const wire::Leave& leave, Time now);
    void change(Peer& peer, const wire::SetProperties& update);
    Result enter(Peer& peer, const wire::Create& create, Time now);
    Result enter(Peer& peer, const wire::Join& join, Time now);
    Result enter(Peer& peer, const wire::JoinRandom& join, Time now);
    Result enter(Peer& peer, const wire::Rejoin& claim, Time now);
    Room* find(const Peer& peer, const std::string& roomName);
    /// The oldest room that the peer may join with that filter, found through the index.
    Room* oldestMatch(const Peer& peer, const rooms::Properties& filter);
    const ByAge& waitingIn(const std::string& version) const;
    /// Puts the room among those that wait for a second player, or takes it out, as it now does or not.
    void rewait(Room& room, const std::string& version);
    void index(Room& room, const std::string& version);
    void unindex(Room& room, const std::string& version);
    /// Gives up a room for a newcomer of that address, as the options say; false when none may go.
    bool makeRoomFor(const std::string& address);
    void remove(std::map<RoomKey, Room>::iterator room);

    Options options_;
    Budget budget_;
    std::map<RoomKey, Room> rooms_;
    /// By the application's version, the rooms that wait for a second player: the only ones that a welcome lists or
    /// a random join may enter, and at most one for each link, however many rooms nobody is in.
    std::map<std::string, ByAge> waiting_;
    std::map<PropertyKey, ByAge> byProperty_;
    /// The rooms of each address that created some, and the addresses by how many, the most first.
    std::map<std::string, std::map<std::uint64_t, RoomKey>> roomsByAddress_;
    std::set<std::pair<std::size_t, std::string>, std::greater<>> addressesByRooms_;
    std::uint64_t lastAge_ = 0;
};

} // namespace server::relay
