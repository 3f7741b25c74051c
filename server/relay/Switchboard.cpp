/*
 * Answers the requests of peers and owns the rooms they meet in. A peer is opened with a nonce,
 * greeted once by its hello, and then creates, joins or leaves rooms; what concerns a room from
 * inside is passed on to it. Beside the rooms stand indexes by version, by listed property and by
 * creator's address, which hold pointers, keys and counts. They must change together with the
 * rooms, so a room goes only through remove, and whatever may alter its waiting is followed by
 * rewait.
 */
#include "server/relay/Switchboard.h"

#include "rooms/wire/Proof.h"
#include "server/Pool.h"

#include <sodium.h>

#include <algorithm>
#include <concepts>
#include <stdexcept>

namespace server::relay {
namespace {

constexpr std::size_t MAX_ROOMS_LISTED = 10;

// Being constrained, the handler for these is preferred to the catch-all in serve, which would
// otherwise fit them equally well.
template <class T>
concept EntryRequest = std::same_as<T, wire::Create> || std::same_as<T, wire::Join> ||
    std::same_as<T, wire::JoinRandom> || std::same_as<T, wire::Rejoin>;

// Merges lambdas into one overload set, from which std::visit picks by the type of the request.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

/// ASCII letters only, as the game writes the name of the player whom a room is for.
std::string inLowerCase(std::string text) {
    // Bytes outside A to Z stay as they are, so the parts of a multibyte UTF-8 letter are not
    // damaged.
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return text;
}

} // namespace

// sodium_init returns 1 when the library is already set up, so only a negative result is a
// failure. The secrets of the seats depend on it.
Switchboard::Switchboard(Options options) : options_(std::move(options)), budget_(options_.memoryLimit) {
    if (sodium_init() < 0)
        throw std::runtime_error("The relay has no source of random numbers");
}

// The nonce stays with the peer because the proof in its hello is checked against it.
void Switchboard::open(Peer& peer) {
    peer.nonce = wire::newNonce();
    peer.send(wire::Challenge{peer.nonce});
}

// The version is set once a hello has been accepted. A second hello makes both sides of the first
// test true, and any other request before the hello makes both false, so equality means a request
// out of turn.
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
            // Success needs no reply here, as the room has already sent Entered while seating the
            // peer.
            if (result != Result::Ok)
                peer.send(wire::NotEntered{result});
        },
        [&](const wire::SetProperties& update) { change(peer, update); },
        // Outside a room these are no offence: a client sends its events right behind a rejoin that may fail.
        [&](const auto& inRoom) {
            if (peer.room)
                peer.room->serve(peer, inRoom);
        },
    };
    // Only the peer's rooms, the one it was in and the one it is in, may have begun or ceased to wait.
    Room* const before = peer.room;
    std::visit(handlers, request);
    // The earlier room still exists here: among the handlers only a create can remove rooms, and
    // it runs only for a peer that was in none. When both are the same room, the second rewait
    // changes nothing.
    for (Room* room : {before, peer.room}) {
        if (room)
            rewait(*room, *peer.appVersion);
    }
}

// The seat is kept, so the player can rejoin until it expires. The room may now be deserted and
// must then stop waiting.
void Switchboard::drop(Peer& peer, Time now) {
    if (Room* room = peer.room) {
        room->release(peer, true, now);
        rewait(*room, *peer.appVersion);
    }
}

void Switchboard::expire(Time now) {
    for (auto room = rooms_.begin(); room != rooms_.end();) {
        // Giving up a kept seat can make a full room wait again, if the other player is still
        // there.
        const bool waited = room->second.waiting();
        if (!room->second.expire(now)) {
            if (room->second.waiting() != waited)
                rewait(room->second, room->first.first);
            ++room;
            continue;
        }
        // The iterator steps on before the removal makes its old position invalid.
        remove(room++);
    }
}

// The indexes are cleared while the room still exists to name its properties. The address is
// copied, as the room's own goes with it. The entry of counts is replaced rather than altered: an
// address going from 3 rooms to 2 loses its entry for 3 and gains one for 2.
void Switchboard::remove(std::map<RoomKey, Room>::iterator room) {
    unindex(room->second, room->first.first);
    const std::string address = room->second.creatorAddress();
    auto& created = roomsByAddress_[address];
    addressesByRooms_.erase({created.size(), address});
    created.erase(room->second.age());
    if (created.empty())
        roomsByAddress_.erase(address);
    else
        addressesByRooms_.emplace(created.size(), address);
    rooms_.erase(room);
}

// The rule of the pools of links, with rooms that someone is in kept whoever asks.
// As in every pool: of the addresses that hold the most and have a room that nobody is in, the oldest such room.
bool Switchboard::makeRoomFor(const std::string& address) {
    const auto own = roomsByAddress_.find(address);
    // Counts the room being asked for: an address with 2 rooms is weighed as holding 3.
    const std::size_t newcomersHeld = (own == roomsByAddress_.end() ? 0 : own->second.size()) + 1;
    std::optional<std::map<RoomKey, Room>::iterator> oldest;
    std::size_t heldByOldest = 0;
    for (const auto& [held, heavy] : addressesByRooms_) {
        // The heaviest addresses come first. Once a room is found at an address holding 5, others
        // that hold 5 are still compared by age, and the first that holds 4 ends the search.
        if ((oldest && held < heldByOldest) || !makesWay({Yield::ToSmaller}, held, newcomersHeld, heavy == address))
            break;
        for (const auto& [age, key] : roomsByAddress_.at(heavy)) {
            const auto room = rooms_.find(key);
            if (!room->second.deserted())
                continue;
            if (!oldest || age < (*oldest)->second.age()) {
                oldest = room;
                heldByOldest = held;
            }
            // An address's rooms are in order of age, so its first deserted one is its oldest.
            break;
        }
    }
    if (!oldest)
        return false;
    // Removal waits until the loop is over, because it changes the very set that the loop walks.
    remove(*oldest);
    return true;
}

// Returns the hello only if greet would have to identify an account for it; the result can then be
// handed to welcome. The pointer leads into the request and is good only as long as that lives.
const wire::Hello* Switchboard::awaitsProof(const Peer& peer, const wire::Request& request) const {
    const auto* hello = std::get_if<wire::Hello>(&request);
    if (!hello || peer.appVersion || hello->account == 0 || !options_.identify || !fromThisApp(*hello))
        return nullptr;
    return hello;
}

// Identifies the account on the calling thread. Where there is nothing to prove, or the
// application is wrong, the accounts are not asked and welcome decides alone.
void Switchboard::greet(Peer& peer, const wire::Hello& hello) {
    if (hello.account == 0 || !options_.identify || !fromThisApp(hello))
        return welcome(peer, hello, std::nullopt);
    welcome(peer, hello, options_.identify(hello.account, hello.token, peer.nonce, hello.proof));
}

bool Switchboard::fromThisApp(const wire::Hello& hello) const {
    return hello.protocol == wire::PROTOCOL_VERSION && hello.appId == options_.appId;
}

void Switchboard::welcome(Peer& peer, const wire::Hello& hello, const std::optional<std::string>& accountName) {
    if (!fromThisApp(hello))
        return peer.expel(Result::WrongApplication);
    if (hello.account != 0 && options_.identify) {
        if (!accountName)
            return peer.expel(Result::WrongAccount);
        peer.account = hello.account;
        peer.accountName = inLowerCase(*accountName);
    }
    // Set only after the checks above, since it marks the peer as greeted.
    peer.appVersion = hello.appVersion;

    wire::Welcome welcome;
    // Rooms meant for one player are passed over without using up a place in the list.
    for (const Room* room : waitingIn(*peer.appVersion)) {
        if (welcome.roomNames.size() == MAX_ROOMS_LISTED)
            break;
        if (room->listed())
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

void Switchboard::change(Peer& peer, const wire::SetProperties& update) {
    Room* room = peer.room;
    if (!room)
        return;
    // The index is keyed by property values, so the old entries must go while the room still has
    // the old values. This also takes the room out of those waiting; the rewait at the end of
    // serve puts it back.
    unindex(*room, *peer.appVersion);
    room->serve(peer, update);
    index(*room, *peer.appVersion);
}

Result Switchboard::enter(Peer& peer, const wire::Create& create, Time now) {
    // The version is part of the key, so players of different versions may use the same name.
    const RoomKey key{*peer.appVersion, create.roomName};
    if (rooms_.contains(key))
        return Result::NameTaken;
    const std::size_t size = Room::sizeOf(create.roomName, create.options);
    // The limits of the request itself are checked before any room gives way, so a create that
    // breaks them costs nobody a room. With 64 rooms allowed, the 65th is refused.
    const auto own = roomsByAddress_.find(peer.address);
    if (!Room::fits(create.roomName, create.options) || create.playerName.size() > Room::MAX_NAME_SIZE ||
        (own != roomsByAddress_.end() && own->second.size() >= options_.roomsPerAddress))
        return Result::TooLarge;
    // One removed room may free too few bytes, hence the loop; each round removes a room or gives
    // up. It may also remove the address's own last room and with it the entry behind own, which
    // is therefore looked up afresh below.
    while (rooms_.size() >= MAX_ROOMS || !budget_.hasRoomFor(size)) {
        if (!makeRoomFor(peer.address))
            return Result::TooLarge;
    }
    // From here the room owes these bytes, and its destructor gives them back.
    budget_.take(size);
    Room& room = rooms_
                     .try_emplace(key, create.roomName, create.options, peer, ++lastAge_, now,
                                  Room::Keeping{budget_, options_.seating})
                     .first->second;
    auto& created = roomsByAddress_[peer.address];
    // For an address without rooms this looks for a count of 0, which is not there, and does
    // nothing.
    addressesByRooms_.erase({created.size(), peer.address});
    created.emplace(room.age(), key);
    addressesByRooms_.emplace(created.size(), peer.address);
    index(room, key.first);
    return room.admit(peer, create.playerName);
}

Result Switchboard::enter(Peer& peer, const wire::Join& join, Time) {
    Room* room = find(peer, join.roomName);
    if (!room)
        return Result::RoomGone;
    // Only a first entry asks whether the peer is welcome; a rejoin is judged by its secret and
    // account instead.
    return room->welcomes(peer) ? room->admit(peer, join.playerName) : Result::RoomClosed;
}

Result Switchboard::enter(Peer& peer, const wire::JoinRandom& join, Time) {
    if (join.filter.size() > MAX_FILTER)
        return Result::TooLarge;
    Room* room = oldestMatch(peer, join.filter);
    return room ? room->admit(peer, join.playerName) : Result::NoMatch;
}

Result Switchboard::enter(Peer& peer, const wire::Rejoin& claim, Time now) {
    Room* room = find(peer, claim.roomName);
    return room ? room->readmit(peer, claim, now) : Result::RoomGone;
}

Room* Switchboard::find(const Peer& peer, const std::string& roomName) {
    const auto room = rooms_.find({*peer.appVersion, roomName});
    return room == rooms_.end() ? nullptr : &room->second;
}

// Only the rooms that wait, or those that list the rarest of the filter's entries if fewer, are looked at, oldest
// first.
Room* Switchboard::oldestMatch(const Peer& peer, const rooms::Properties& filter) {
    // With 40 rooms waiting and two filter entries listed by 12 and 3 rooms, only the 3 are
    // searched. An entry that no room lists settles the search at once. The property lists also
    // hold rooms that do not wait, so matches still checks everything.
    const ByAge* fewest = &waitingIn(*peer.appVersion);
    for (const auto& [key, value] : filter) {
        const auto listing = byProperty_.find({*peer.appVersion, key, value});
        if (listing == byProperty_.end())
            return nullptr;
        if (listing->second.size() < fewest->size())
            fewest = &listing->second;
    }
    const auto found =
        std::ranges::find_if(*fewest, [&](const Room* room) { return room->matches(filter) && room->welcomes(peer); });
    return found == fewest->end() ? nullptr : *found;
}

const Switchboard::ByAge& Switchboard::waitingIn(const std::string& version) const {
    // One shared empty set lets the lookup return a reference without adding an entry for the
    // version.
    static const ByAge none;
    const auto rooms = waiting_.find(version);
    return rooms == waiting_.end() ? none : rooms->second;
}

std::size_t Switchboard::waitingRooms() const {
    std::size_t rooms = 0;
    for (const auto& [version, waiting] : waiting_)
        rooms += waiting.size();
    return rooms;
}

// May be called at any time, as repeating it changes nothing. A version's set is dropped with its
// last room, so versions that nobody waits in do not pile up.
void Switchboard::rewait(Room& room, const std::string& version) {
    if (room.waiting())
        waiting_[version].insert(&room);
    else if (const auto rooms = waiting_.find(version);
             rooms != waiting_.end() && rooms->second.erase(&room) > 0 && rooms->second.empty())
        waiting_.erase(rooms);
}

void Switchboard::index(Room& room, const std::string& version) {
    for (const auto& [key, value] : room.listedProperties())
        byProperty_[{version, key, value}].insert(&room);
}

// The listed properties must be the same as when the room was indexed, or its old entries would be
// missed and keep pointing to it.
void Switchboard::unindex(Room& room, const std::string& version) {
    const auto remove = [&room](auto& index, const auto& key) {
        const auto listing = index.find(key);
        if (listing != index.end() && listing->second.erase(&room) > 0 && listing->second.empty())
            index.erase(listing);
    };
    remove(waiting_, version);
    for (const auto& [key, value] : room.listedProperties())
        remove(byProperty_, PropertyKey{version, key, value});
}

} // namespace server::relay
