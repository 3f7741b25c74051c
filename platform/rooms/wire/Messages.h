#pragma once

// Every message between a client and the relay. `fields` lists a message's members in their order on the wire.

#include "rooms/wire/Types.h"

namespace rooms::wire {

/// Raise it with any change to a message or to the order of `Request` and `Reply`.
constexpr std::int32_t PROTOCOL_VERSION = 4;

/// The first request of every link, the answer to `Challenge`.
struct Hello {
    std::int32_t protocol = PROTOCOL_VERSION;
    std::string appId;
    /// Players meet only others of the same version.
    std::string appVersion;
    /// 0 comes in as nobody in particular.
    std::int64_t account = 0;
    /// `tokenIdOf` the key: which of the account's tokens the proof is made with.
    std::string token;
    /// `proofOf` the account's key and the challenge's nonce.
    std::string proof;

    static auto fields(auto& self) {
        return std::tie(self.protocol, self.appId, self.appVersion, self.account, self.token, self.proof);
    }
};

/// A heartbeat. Requests are served in order, so its `Pong` also proves that all earlier ones were.
struct Ping {
    std::uint64_t token = 0;

    static auto fields(auto& self) { return std::tie(self.token); }
};

struct Create {
    std::string playerName;
    std::string roomName;
    RoomOptions options;

    static auto fields(auto& self) { return std::tie(self.playerName, self.roomName, self.options); }
};

struct Join {
    std::string playerName;
    std::string roomName;

    static auto fields(auto& self) { return std::tie(self.playerName, self.roomName); }
};

struct JoinRandom {
    std::string playerName;
    Properties filter;

    static auto fields(auto& self) { return std::tie(self.playerName, self.filter); }
};

struct Rejoin {
    std::string roomName;
    std::string secret;
    /// The last `Delivery::serial` that the player has handled; only later events are replayed.
    std::uint64_t handled = 0;

    static auto fields(auto& self) { return std::tie(self.roomName, self.secret, self.handled); }
};

struct Leave {
    bool keepSeat = false;

    static auto fields(auto& self) { return std::tie(self.keepSeat); }
};

struct Raise {
    /// Rises with each event of a client, so that the relay can tell one that is sent again.
    std::uint64_t number = 0;
    Event event;

    static auto fields(auto& self) { return std::tie(self.number, self.event); }
};

/// Deletes the cached events of one code that the player has handled.
struct Forget {
    std::uint8_t code = 0;
    std::uint64_t handled = 0;

    static auto fields(auto& self) { return std::tie(self.code, self.handled); }
};

/// A request, which the relay passes on to the other player.
struct SetProperties {
    Properties changes;

    static auto fields(auto& self) { return std::tie(self.changes); }
};

/// A request, which the relay passes on to the other player.
struct SetAccess {
    bool visible = true;
    bool open = true;

    static auto fields(auto& self) { return std::tie(self.visible, self.open); }
};

/// Runs one of the relay's procedures, in the lobby or in a room. The relay answers every call.
struct Call {
    std::string procedure;

    static auto fields(auto& self) { return std::tie(self.procedure); }
};

using Request =
    std::variant<Hello, Ping, Create, Join, JoinRandom, Rejoin, Leave, Raise, Forget, SetProperties, SetAccess, Call>;

struct Welcome {
    /// A few of the rooms that are waiting for a player.
    std::vector<std::string> roomNames;

    static auto fields(auto& self) { return std::tie(self.roomNames); }
};

/// Why the relay is closing the link.
struct Refused {
    Result reason = Result::Ok;

    static auto fields(auto& self) { return std::tie(self.reason); }
};

struct Pong {
    std::uint64_t token = 0;
    /// The last `Raise::number` that the player's room has taken.
    std::uint64_t accepted = 0;

    static auto fields(auto& self) { return std::tie(self.token, self.accepted); }
};

struct Entered {
    Room room;
    std::int32_t playerNumber = 0;
    /// What `Rejoin` needs to take this seat again.
    std::string secret;

    static auto fields(auto& self) { return std::tie(self.room, self.playerNumber, self.secret); }
};

struct NotEntered {
    Result reason = Result::Ok;

    static auto fields(auto& self) { return std::tie(self.reason); }
};

struct Left {
    Result result = Result::Ok;

    static auto fields(auto& self) { return std::tie(self.result); }
};

struct PlayerJoined {
    Player player;

    static auto fields(auto& self) { return std::tie(self.player); }
};

struct PlayerLeft {
    std::int32_t number = 0;
    bool keepsSeat = false;

    static auto fields(auto& self) { return std::tie(self.number, self.keepsSeat); }
};

struct Delivery {
    /// Rises with each event of a room.
    std::uint64_t serial = 0;
    std::int32_t sender = 0;
    Event event;

    static auto fields(auto& self) { return std::tie(self.serial, self.sender, self.event); }
};

struct Answer {
    std::string procedure;
    Result result = Result::Ok;
    Records records;

    static auto fields(auto& self) { return std::tie(self.procedure, self.result, self.records); }
};

/// The first thing that the relay says on every link.
struct Challenge {
    /// Used for this link only.
    std::string nonce;

    static auto fields(auto& self) { return std::tie(self.nonce); }
};

using Reply = std::variant<Welcome, Refused, Pong, Entered, NotEntered, Left, PlayerJoined, PlayerLeft, Delivery,
                           SetProperties, SetAccess, Answer, Challenge>;

} // namespace rooms::wire
