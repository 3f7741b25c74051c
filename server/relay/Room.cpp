#include "server/relay/Room.h"

#include "rooms/wire/Codec.h"

#include <sodium.h>

#include <algorithm>

namespace server::relay {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr std::size_t SEATS = 2;
constexpr std::size_t SECRET_SIZE = 16;
/// In bytes on the wire. Replaying a full cache must fit in a connection's backlog.
constexpr std::size_t MAX_CACHE_SIZE = 1024 * 1024;
constexpr milliseconds MAX_SEAT_LIFETIME = std::chrono::days(30);
constexpr milliseconds MAX_EMPTY_LIFETIME = 1min;

std::string newSecret() {
    std::string secret(SECRET_SIZE, '\0');
    randombytes_buf(secret.data(), secret.size());
    return secret;
}

bool sameSecret(const std::string& one, const std::string& other) {
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

} // namespace

Room::Room(std::string name, const rooms::RoomOptions& options, Time now)
    : view_{.name = std::move(name), .properties = options.properties}, listed_(options.listed),
      seatLifetime_(std::clamp(options.seatLifetime, 0ms, MAX_SEAT_LIFETIME)),
      emptyLifetime_(std::clamp(options.emptyLifetime, 0ms, MAX_EMPTY_LIFETIME)), created_(now) {}

bool Room::matches(const rooms::Properties& filter) const {
    const auto equalsListed = [this](const auto& wanted) {
        const auto property = view_.properties.find(wanted.first);
        return property != view_.properties.end() && property->second == wanted.second &&
               std::ranges::find(listed_, wanted.first) != listed_.end();
    };
    return view_.visible && view_.open && seats_.size() < SEATS && !deserted() &&
           std::ranges::all_of(filter, equalsListed);
}

Result Room::admit(Peer& peer, const std::string& playerName) {
    if (!view_.open)
        return Result::RoomClosed;
    if (seats_.size() == SEATS)
        return Result::RoomFull;
    seats_.push_back({.number = ++lastNumber_, .playerName = playerName, .secret = newSecret()});
    occupy(seats_.back(), peer, 0);
    return Result::Ok;
}

Result Room::readmit(Peer& peer, const wire::Rejoin& claim, Time now) {
    const auto seat =
        std::ranges::find_if(seats_, [&](const Seat& candidate) { return sameSecret(candidate.secret, claim.secret); });
    if (seat == seats_.end())
        return Result::NotYourSeat;
    // The player noticed the dead link before the relay did. The other player still hears of a departure first,
    // and so does not take the return for a new opponent.
    if (Peer* halfDead = seat->peer) {
        release(*halfDead, true, now);
        halfDead->close();
    }
    occupy(*seat, peer, claim.handled);
    return Result::Ok;
}

void Room::occupy(Seat& seat, Peer& peer, std::uint64_t handled) {
    seat.peer = &peer;
    peer.room = this;

    wire::Entered entered{view_, seat.number, seat.secret};
    for (const Seat& each : seats_)
        entered.room.players.push_back(each.player());
    peer.send(entered);
    const wire::PlayerJoined joined{seat.player()};
    peer.send(joined);
    tellOthers(seat.number, joined);
    for (const CachedEvent& cached : cache_) {
        if (cached.delivery.sender != seat.number && cached.delivery.serial > handled)
            peer.send(cached.delivery);
    }
}

void Room::release(Peer& peer, bool keepSeat, Time now) {
    Seat& seat = seatOf(peer);
    const std::int32_t number = seat.number;
    peer.room = nullptr;
    seat.peer = nullptr;
    seat.inactiveSince = now;
    lastDeparture_ = now;
    if (!keepSeat)
        std::erase_if(seats_, [number](const Seat& each) { return each.number == number; });
    tellOthers(number, wire::PlayerLeft{number, keepSeat});
}

bool Room::expire(Time now) {
    const auto expired = [&](const Seat& seat) { return !seat.peer && now - seat.inactiveSince >= seatLifetime_; };
    for (const Seat& seat : seats_) {
        if (expired(seat))
            tellOthers(seat.number, wire::PlayerLeft{seat.number, false});
    }
    std::erase_if(seats_, expired);
    return deserted() && now - lastDeparture_ >= emptyLifetime_;
}

void Room::serve(Peer& peer, const wire::Raise& raise) {
    Seat& seat = seatOf(peer);
    if (raise.number <= seat.accepted)
        return;
    const wire::Delivery delivery{++lastSerial_, seat.number, raise.event};
    if (raise.event.cached) {
        const std::size_t size = wire::encodeReply(delivery).size();
        if (cacheSize_ + size > MAX_CACHE_SIZE)
            return peer.expel(Result::TooLarge);
        cache_.push_back({delivery, size});
        cacheSize_ += size;
    }
    seat.accepted = raise.number;
    tellOthers(seat.number, delivery);
}

void Room::serve(Peer& peer, const wire::Forget& forget) {
    const std::int32_t number = seatOf(peer).number;
    std::erase_if(cache_, [&](const CachedEvent& cached) {
        const wire::Delivery& delivery = cached.delivery;
        const bool handled =
            delivery.event.code == forget.code && delivery.sender != number && delivery.serial <= forget.handled;
        if (handled)
            cacheSize_ -= cached.size;
        return handled;
    });
}

void Room::serve(Peer& peer, const wire::SetProperties& update) {
    rooms::Room changed = view_;
    changed.setProperties(update.changes);
    if (wire::encodeReply(wire::SetProperties{changed.properties}).size() > wire::MAX_REQUEST_SIZE)
        return peer.expel(Result::TooLarge);
    view_ = std::move(changed);
    tellOthers(seatOf(peer).number, update);
}

void Room::serve(Peer& peer, const wire::SetAccess& access) {
    view_.visible = access.visible;
    view_.open = access.open;
    tellOthers(seatOf(peer).number, access);
}

Room::Seat& Room::seatOf(const Peer& peer) {
    return *std::ranges::find(seats_, &peer, &Seat::peer);
}

bool Room::deserted() const {
    return std::ranges::none_of(seats_, [](const Seat& seat) { return seat.peer != nullptr; });
}

void Room::tellOthers(std::int32_t number, const wire::Reply& reply) {
    for (const Seat& seat : seats_) {
        if (seat.peer && seat.number != number)
            seat.peer->send(reply);
    }
}

} // namespace server::relay
