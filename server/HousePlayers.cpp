/*
 * Keeps the house accounts in a table fixed at compile time and searches it linearly, so threads
 * may ask at once without a lock.
 */
#include "server/HousePlayers.h"

#include <algorithm>

namespace server {
namespace {

constexpr auto PLAYERS = std::to_array<HousePlayer>({KWIZENDOR_HOUSE_PLAYERS});
static_assert(PLAYERS.size() == 15, "One person and the house must fill the largest tournament.");

} // namespace

std::span<const HousePlayer> housePlayers() {
    return PLAYERS;
}

bool isHouse(UserId user) {
    return std::ranges::find(PLAYERS, user, &HousePlayer::id) != PLAYERS.end();
}

} // namespace server
