/*
 * Looks up and changes what a room holds, and turns rooms, values and results into text; a room's
 * line is built by passing each property through `toText`.
 */
#include "rooms/wire/Types.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace rooms {

// Searches the whole list, so a player who is away is found too.
std::string Room::playerName(int number) const {
    const auto player = std::ranges::find(players, number, &Player::number);
    return player == players.end() ? std::string() : player->name;
}

// Overwrites key by key: a property can change its type this way, but none is removed, and empty
// changes alter nothing.
void Room::setProperties(const Properties& changes) {
    for (const auto& [key, value] : changes)
        properties[key] = value;
}

std::string_view describe(Result result) {
    // Built once, on the first call. The views point to literals, so callers may keep them.
    static const std::map<Result, std::string_view> TEXTS = {
        {Result::RoomGone, "the room does not exist"},
        {Result::Ok, ""},
        {Result::NameTaken, "a room of that name exists"},
        {Result::RoomClosed, "the room is closed"},
        {Result::RoomFull, "the room is full"},
        {Result::NotYourSeat, "the room keeps no seat for this player"},
        {Result::NotInRoom, "not in a room"},
        {Result::WrongState, "not possible in this state"},
        {Result::TooLarge, "too much data"},
        {Result::WrongApplication, "the relay serves another application"},
        {Result::Malformed, "malformed message"},
        {Result::Unreachable, "the relay cannot be reached"},
        {Result::LinkLost, "the link was lost"},
        {Result::TimedOut, "the relay fell silent"},
        {Result::WrongAccount, "the account was not proven"},
        {Result::TooManyLinks, "too many links from one address"},
        {Result::Idle, "no room was entered in time"},
        {Result::NoMatch, "no room matches"},
    };
    const auto text = TEXTS.find(result);
    // `Ok` is in the table with an empty text, so only a number outside the table, such as one
    // cast from an integer, becomes "unknown error".
    return text == TEXTS.end() ? "unknown error" : text->second;
}

std::string describe(const Room& room) {
    std::string text = fmt::format("{} ({} players)", room.name, room.players.size());
    // A map goes through its keys in order, so equal rooms give equal lines, such as "den (2
    // players) level=3 ranked=true".
    for (const auto& [key, value] : room.properties)
        text += fmt::format(" {}={}", key, toText(value));
    return text;
}

std::string_view typeName(const Value& value) {
    // The names must stand in the order of the alternatives of `Value`, since the index picks
    // them.
    constexpr std::array<std::string_view, std::variant_size_v<Value>> NAMES = {"int", "text", "bool"};
    return NAMES[value.index()];
}

std::string toText(const Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

} // namespace rooms
