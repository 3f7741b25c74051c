#pragma once

// The rules of the relay, free of sockets and clocks: greets clients, finds them a room, and hands their other
// requests to that room.

#include "server/relay/Room.h"

#include <map>

namespace server::relay {

class Switchboard {
public:
    explicit Switchboard(std::string appId);

    void serve(Peer& peer, const wire::Request& request, Time now);
    /// The peer's link has ended. Its seat is kept.
    void drop(Peer& peer, Time now);
    /// Removes the seats and rooms whose time is up.
    void expire(Time now);

private:
    /// The application's version, then the room's name.
    using RoomKey = std::pair<std::string, std::string>;

    void greet(Peer& peer, const wire::Hello& hello);
    void leave(Peer& peer, const wire::Leave& leave, Time now);
    Result enter(Peer& peer, const wire::Create& create, Time now);
    Result enter(Peer& peer, const wire::Join& join, Time now);
    Result enter(Peer& peer, const wire::JoinRandom& join, Time now);
    Result enter(Peer& peer, const wire::Rejoin& claim, Time now);
    Room* find(const Peer& peer, const std::string& roomName);
    std::vector<Room*> matching(const Peer& peer, const rooms::Properties& filter);

    const std::string appId_;
    std::map<RoomKey, Room> rooms_;
};

} // namespace server::relay
