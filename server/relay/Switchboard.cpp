#include "server/relay/Switchboard.h"

#include <sodium.h>

#include <algorithm>
#include <concepts>
#include <stdexcept>

namespace server::relay {
namespace {

constexpr std::size_t MAX_ROOMS_LISTED = 10;

template <class T>
concept EntryRequest = std::same_as<T, wire::Create> || std::same_as<T, wire::Join> ||
    std::same_as<T, wire::JoinRandom> || std::same_as<T, wire::Rejoin>;

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

Switchboard::Switchboard(std::string appId) : appId_(std::move(appId)) {
    if (sodium_init() < 0)
        throw std::runtime_error("The relay has no source of random numbers");
}

void Switchboard::serve(Peer& peer, const wire::Request& request, Time now) {
    // Hello comes first, and only once.
    if (peer.appVersion.has_value() == std::holds_alternative<wire::Hello>(request))
        return peer.expel(Result::Malformed);

    const Overloaded handlers{
        [&](const wire::Hello& hello) { greet(peer, hello); },
        [&](const wire::Ping& ping) {
            peer.send(wire::Pong{ping.token, peer.room ? peer.room->accepted(peer) : 0});
        },
        [&](const wire::Leave& departure) { leave(peer, departure, now); },
        // The relay keeps no games of its own, so every procedure returns nothing, and succeeds.
        [&](const wire::Call& call) { peer.send(wire::Answer{.procedure = call.procedure}); },
        [&](const EntryRequest auto& entry) {
            const Result result = peer.room ? Result::WrongState : enter(peer, entry, now);
            if (result != Result::Ok)
                peer.send(wire::NotEntered{result});
        },
        // Outside a room these are no offence: a client sends its events right behind a rejoin that may fail.
        [&](const auto& inRoom) {
            if (peer.room)
                peer.room->serve(peer, inRoom);
        },
    };
    std::visit(handlers, request);
}

void Switchboard::drop(Peer& peer, Time now) {
    if (peer.room)
        peer.room->release(peer, true, now);
}

void Switchboard::expire(Time now) {
    for (auto room = rooms_.begin(); room != rooms_.end();)
        room = room->second.expire(now) ? rooms_.erase(room) : std::next(room);
}

void Switchboard::greet(Peer& peer, const wire::Hello& hello) {
    if (hello.protocol != wire::PROTOCOL_VERSION || hello.appId != appId_)
        return peer.expel(Result::WrongApplication);
    peer.appVersion = hello.appVersion;

    wire::Welcome welcome;
    for (const Room* room : matching(peer, {})) {
        if (welcome.roomNames.size() < MAX_ROOMS_LISTED)
            welcome.roomNames.push_back(room->name());
    }
    peer.send(welcome);
}

void Switchboard::leave(Peer& peer, const wire::Leave& leave, Time now) {
    if (!peer.room)
        return peer.send(wire::Left{Result::NotInRoom});
    peer.room->release(peer, leave.keepSeat, now);
    peer.send(wire::Left{Result::Ok});
}

Result Switchboard::enter(Peer& peer, const wire::Create& create, Time now) {
    const auto [room, isNew] =
        rooms_.try_emplace({*peer.appVersion, create.roomName}, create.roomName, create.options, now);
    return isNew ? room->second.admit(peer, create.playerName) : Result::NameTaken;
}

Result Switchboard::enter(Peer& peer, const wire::Join& join, Time) {
    Room* room = find(peer, join.roomName);
    return room ? room->admit(peer, join.playerName) : Result::RoomGone;
}

Result Switchboard::enter(Peer& peer, const wire::JoinRandom& join, Time) {
    const std::vector<Room*> candidates = matching(peer, join.filter);
    if (candidates.empty())
        return Result::NoMatch;
    return std::ranges::min(candidates, {}, &Room::created)->admit(peer, join.playerName);
}

Result Switchboard::enter(Peer& peer, const wire::Rejoin& claim, Time now) {
    Room* room = find(peer, claim.roomName);
    return room ? room->readmit(peer, claim, now) : Result::RoomGone;
}

Room* Switchboard::find(const Peer& peer, const std::string& roomName) {
    const auto room = rooms_.find({*peer.appVersion, roomName});
    return room == rooms_.end() ? nullptr : &room->second;
}

std::vector<Room*> Switchboard::matching(const Peer& peer, const rooms::Properties& filter) {
    std::vector<Room*> found;
    for (auto& [key, room] : rooms_) {
        if (room.matches(filter) && key.first == *peer.appVersion)
            found.push_back(&room);
    }
    return found;
}

} // namespace server::relay
