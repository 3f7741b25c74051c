#pragma once

// The accounts that the server plays for. Nobody can sign in to them.

#include "server/rules/Basics.h"

#include <span>
#include <string_view>

namespace server {

struct HousePlayer {
    UserId id;
    std::string_view name;
};

/// The fifteen accounts of the build setting KWIZENDOR_HOUSE_PLAYERS.
std::span<const HousePlayer> housePlayers();

bool isHouse(UserId user);

} // namespace server
