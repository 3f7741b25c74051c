#pragma once

// What clients and the relay talk about: values, players, rooms, events and results.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace rooms {

using Value = std::variant<std::int32_t, std::string, bool>;
/// The named values of a room; also the filter of a random join.
using Properties = std::map<std::string, Value>;
/// The numbered values of an event.
using Payload = std::map<std::int32_t, Value>;
/// Named sets of named values, which a procedure of the relay returns.
using Records = std::map<std::string, Properties>;

/// The entry under `key`; 0, false or the empty text when it is missing or of another type.
template <class T, class Key>
T valueOf(const std::map<Key, Value>& values, const std::type_identity_t<Key>& key) {
    const auto entry = values.find(key);
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : T{};
}

/// How an operation or a link ended.
enum class Result : std::int32_t {
    RoomGone = -1,
    Ok = 0,
    NameTaken = 1,
    RoomClosed = 2,
    RoomFull = 3,
    NotYourSeat = 4,
    NotInRoom = 5,
    WrongState = 6,
    TooLarge = 7,
    WrongApplication = 8,
    Malformed = 9,
    Unreachable = 10,
    LinkLost = 11,
    TimedOut = 12,
    WrongAccount = 13,
    TooManyLinks = 14,
    Idle = 15,
    NoMatch = 32760,
};

constexpr int code(Result result) {
    return static_cast<int>(result);
}

struct Player {
    /// From 1, in order of arrival; a room never gives a number twice.
    std::int32_t number = 0;
    std::string name;
    /// False while the player is away and the seat is being kept.
    bool active = true;
    /// The account that the player has proven to the relay; 0 for none. The name is only what the player says.
    std::int64_t account = 0;

    static auto fields(auto& self) { return std::tie(self.number, self.name, self.active, self.account); }
};

/// A room as its players see it.
struct Room {
    std::string name;
    Properties properties;
    /// By number, the inactive ones included.
    std::vector<Player> players;
    /// Only a visible room is listed or joined at random.
    bool visible = true;
    /// A closed room admits only those who already have a seat.
    bool open = true;

    /// The name of the player with that number; empty when there is none.
    std::string playerName(int number) const;
    /// Adds or replaces these properties and keeps the others.
    void setProperties(const Properties& changes);

    static auto fields(auto& self) {
        return std::tie(self.name, self.properties, self.players, self.visible, self.open);
    }
};

struct RoomOptions {
    Properties properties;
    /// The properties that the filter of a random join can see.
    std::vector<std::string> listed;
    /// How long the seat of an inactive player is kept.
    std::chrono::milliseconds seatLifetime{0};
    /// How long the room lasts with no active player.
    std::chrono::milliseconds emptyLifetime{0};
    /// When not empty, the room is for the account of this name, in lower case: it is listed to nobody, and seats
    /// nobody else beside its creator.
    std::string addressee;

    static auto fields(auto& self) {
        return std::tie(self.properties, self.listed, self.seatLifetime, self.emptyLifetime, self.addressee);
    }
};

/// What one player tells the other.
struct Event {
    std::uint8_t code = 0;
    Payload payload;
    /// The room keeps a cached event for a player who is away or yet to come, until that player has it forgotten.
    bool cached = false;

    bool operator==(const Event&) const = default;
    static auto fields(auto& self) { return std::tie(self.code, self.payload, self.cached); }
};

/// Texts for log lines.
std::string_view describe(Result result);
std::string describe(const Room& room);
std::string_view typeName(const Value& value);
std::string toText(const Value& value);

} // namespace rooms
