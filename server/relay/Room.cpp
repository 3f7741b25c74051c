/*
 * Keeps the seats of one room, passes events between them and replays cached ones to whoever
 * enters. A peer gets its seat through admit or readmit, which both end in occupy; release parts
 * the two again, and expire gives up seats that were kept too long. Seats are added and removed
 * through changeSeats, so that the seating stays in step. Bytes are taken from the shared budget
 * before they are kept.
 */
#include "server/relay/Room.h"

#include "server/relay/Seating.h"

#include <sodium.h>

#include <algorithm>

namespace server::relay {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr std::size_t SEATS = 2;
constexpr std::size_t SECRET_SIZE = 16;
constexpr milliseconds MAX_SEAT_LIFETIME = std::chrono::days(30);
constexpr milliseconds MAX_EMPTY_LIFETIME = 1min;

// Needs sodium_init to have run, which the switchboard's constructor sees to.
std::string newSecret() {
    std::string secret(SECRET_SIZE, '\0');
    randombytes_buf(secret.data(), secret.size());
    return secret;
}

// The sizes come first because sodium_memcmp reads equally many bytes from both. Its time does not
// depend on where they differ, so it does not tell how much of a guess is right.
bool sameSecret(const std::string& one, const std::string& other) {
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

bool propertiesFit(const rooms::Properties& properties) {
    return properties.size() <= Room::MAX_PROPERTIES && keptSize(properties) <= Room::MAX_PROPERTIES_SIZE;
}

std::size_t sizeOf(const wire::Delivery& delivery) {
    return sizeof(wire::Delivery) + keptSize(delivery.event.payload);
}

} // namespace

bool Room::fits(const std::string& name, const rooms::RoomOptions& options) {
    const auto shortName = [](const std::string& text) { return text.size() <= MAX_NAME_SIZE; };
    return shortName(name) && shortName(options.addressee) && propertiesFit(options.properties) &&
           options.listed.size() <= MAX_LISTED && std::ranges::all_of(options.listed, shortName);
}

// Both seats are paid for from the start. The listed names pass through a set, as in the room
// itself, so a name listed twice counts once.
std::size_t Room::sizeOf(const std::string& name, const rooms::RoomOptions& options) {
    const std::set<std::string> listed(options.listed.begin(), options.listed.end());
    return sizeof(Room) + 2 * sizeof(Seat) + keptSize(name) + keptSize(options.addressee) +
           keptSize(options.properties) + keptSize(listed);
}

// A negative lifetime becomes 0, and an empty lifetime of five minutes is cut to one. The size is
// worked out from view_.name because name has been moved from by then.
Room::Room(std::string name, const rooms::RoomOptions& options, const Peer& creator, std::uint64_t age, Time now,
           Keeping keeping)
    : view_{.name = std::move(name), .properties = options.properties},
      listed_(options.listed.begin(), options.listed.end()), addressee_(options.addressee),
      creatorAccount_(creator.account), creatorAddress_(creator.address),
      seatLifetime_(std::clamp(options.seatLifetime, 0ms, MAX_SEAT_LIFETIME)),
      emptyLifetime_(std::clamp(options.emptyLifetime, 0ms, MAX_EMPTY_LIFETIME)), age_(age), keeping_(keeping),
      size_(sizeOf(view_.name, options)), lastDeparture_(now) {}

Room::~Room() {
    pairUp(false);
    if (keeping_.seating)
        keeping_.seating->close(age_);
    keeping_.budget.give(size_ + cacheSize_);
}

std::vector<std::pair<std::string, rooms::Value>> Room::listedProperties() const {
    std::vector<std::pair<std::string, rooms::Value>> found;
    for (const std::string& key : listed_) {
        if (const auto property = view_.properties.find(key); property != view_.properties.end())
            found.emplace_back(*property);
    }
    return found;
}

// A property that the room has but does not list fails the filter, even with the right value. An
// empty filter fits any waiting room.
bool Room::matches(const rooms::Properties& filter) const {
    const auto equalsListed = [this](const auto& wanted) {
        const auto property = view_.properties.find(wanted.first);
        return property != view_.properties.end() && property->second == wanted.second &&
               listed_.contains(wanted.first);
    };
    return waiting() && std::ranges::all_of(filter, equalsListed);
}

// Account 0 is nobody's, so two peers without an account do not pass for the same creator.
bool Room::welcomes(const Peer& peer) const {
    return addressee_.empty() || peer.accountName == addressee_ ||
           (peer.account != 0 && peer.account == creatorAccount_);
}

Result Room::admit(Peer& peer, const std::string& playerName) {
    if (!view_.open)
        return Result::RoomClosed;
    // A seat kept for an absent player counts as taken.
    if (seats_.size() == SEATS)
        return Result::RoomFull;
    // Numbers are not reused: when player 2 leaves for good, the next to come is player 3.
    changeSeats([&] {
        seats_.push_back(
            {.number = ++lastNumber_, .playerName = playerName, .account = peer.account, .secret = newSecret()});
    });
    occupy(seats_.back(), peer, 0);
    return Result::Ok;
}

Result Room::readmit(Peer& peer, const wire::Rejoin& claim, Time now) {
    const auto seat =
        std::ranges::find_if(seats_, [&](const Seat& candidate) { return sameSecret(candidate.secret, claim.secret); });
    // The secret crosses the network in the clear, so it takes the seat back only for the link of the seat's account.
    if (seat == seats_.end() || seat->account != peer.account)
        return Result::NotYourSeat;
    // The player noticed the dead link before the relay did. The other player still hears of a departure first,
    // and so does not take the return for a new opponent.
    if (Peer* halfDead = seat->peer) {
        // Keeping the seat leaves seats_ as it is, so the iterator stays valid for occupy.
        release(*halfDead, true, now);
        halfDead->close();
    }
    occupy(*seat, peer, claim.handled);
    return Result::Ok;
}

// The seat is linked before the reply is built, so the entrant counts as active in it. From the
// cache it gets what others sent after handled: with 5 handled and serials 4, 6 and 7 cached, 6
// and 7 go out. A new seat passes 0 and so gets all that others have cached.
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
    // Copied because the erasure below invalidates the reference to the seat.
    const std::int32_t number = seat.number;
    peer.room = nullptr;
    seat.peer = nullptr;
    seat.inactiveSince = now;
    lastDeparture_ = now;
    if (!keepSeat)
        changeSeats([&] { std::erase_if(seats_, [number](const Seat& each) { return each.number == number; }); });
    tellOthers(number, wire::PlayerLeft{number, keepSeat});
}

bool Room::expire(Time now) {
    const auto expired = [&](const Seat& seat) { return !seat.peer && now - seat.inactiveSince >= seatLifetime_; };
    // Departures are announced while the seats still exist to give their numbers. Kept seats do
    // not prolong the room: once nobody is in it, its own time runs from the last departure.
    for (const Seat& seat : seats_) {
        if (expired(seat))
            tellOthers(seat.number, wire::PlayerLeft{seat.number, false});
    }
    changeSeats([&] { std::erase_if(seats_, expired); });
    return deserted() && now - lastDeparture_ >= emptyLifetime_;
}

void Room::serve(Peer& peer, const wire::Raise& raise) {
    Seat& seat = seatOf(peer);
    // Repeats are dropped by number: once 7 is accepted, 6 and 7 are ignored and 8 is taken.
    if (raise.number <= seat.accepted)
        return;
    const wire::Delivery delivery{++lastSerial_, seat.number, raise.event};
    if (raise.event.cached) {
        const std::size_t size = relay::sizeOf(delivery);
        // The budget is asked last, so nothing is taken from it when another limit already refuses
        // the event.
        if (cache_.size() == MAX_CACHED_EVENTS || cacheSize_ + size > MAX_CACHE_SIZE || !keeping_.budget.take(size))
            return peer.expel(Result::TooLarge);
        cache_.push_back({delivery, size});
        cacheSize_ += size;
    }
    seat.accepted = raise.number;
    tellOthers(seat.number, delivery);
}

// Drops only what others sent with that code, up to the serial handled. The peer's own events stay
// for the other player.
void Room::serve(Peer& peer, const wire::Forget& forget) {
    const std::int32_t number = seatOf(peer).number;
    const std::size_t before = cacheSize_;
    std::erase_if(cache_, [&](const CachedEvent& cached) {
        const wire::Delivery& delivery = cached.delivery;
        const bool handled =
            delivery.event.code == forget.code && delivery.sender != number && delivery.serial <= forget.handled;
        if (handled)
            cacheSize_ -= cached.size;
        return handled;
    });
    keeping_.budget.give(before - cacheSize_);
}

void Room::serve(Peer& peer, const wire::SetProperties& update) {
    // The changes are tried on a copy, so a refused update leaves the room untouched. Only the
    // difference is settled with the budget: growing from 300 to 500 bytes takes 200, and
    // shrinking back gives 200.
    rooms::Room changed = view_;
    changed.setProperties(update.changes);
    const std::size_t before = keptSize(view_.properties);
    const std::size_t after = keptSize(changed.properties);
    if (!propertiesFit(changed.properties) || (after > before && !keeping_.budget.take(after - before)))
        return peer.expel(Result::TooLarge);
    if (after < before)
        keeping_.budget.give(before - after);
    // Adding before subtracting keeps the unsigned value from wrapping on the way.
    size_ = size_ + after - before;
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

bool Room::waiting() const {
    return view_.visible && view_.open && seats_.size() < SEATS && !deserted();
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

std::optional<std::pair<std::int64_t, std::int64_t>> Room::pair() const {
    if (seats_.size() != SEATS || seats_[0].account == 0 || seats_[1].account == 0)
        return std::nullopt;
    return std::pair(seats_[0].account, seats_[1].account);
}

void Room::pairUp(bool seated) {
    const auto accounts = pair();
    if (!keeping_.seating || !accounts)
        return;
    if (seated)
        keeping_.seating->seat(age_, accounts->first, accounts->second);
    else
        keeping_.seating->unseat(age_, accounts->first, accounts->second);
}

// A room starts one live duel at most, whoever leaves and comes back; the seating hears only of real changes.
template <class Change>
void Room::changeSeats(Change change) {
    // A change either adds or removes, so an equal count means the same seats. The old pair is
    // read beforehand, because afterwards its seats may be gone.
    const std::size_t before = seats_.size();
    const auto paired = pair();
    change();
    if (seats_.size() == before)
        return;
    if (paired && keeping_.seating)
        keeping_.seating->unseat(age_, paired->first, paired->second);
    pairUp(true);
}

} // namespace server::relay
