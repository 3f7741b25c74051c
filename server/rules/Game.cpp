/*
 * Finds seats by their user and walks them in turn order, passing over players who have left.
 */
#include "server/rules/Game.h"

#include "server/rules/Refusal.h"

#include <algorithm>

namespace server {
namespace {

std::size_t placeOf(const Game& game, UserId user) {
    const auto seat = std::ranges::find(game.seats, user, &Seat::user);
    require(seat != game.seats.end(), Reason::NoSuchGame);
    return seat - game.seats.begin();
}

} // namespace

bool Game::hasPlayer(UserId user) const {
    return std::ranges::find(seats, user, &Seat::user) != seats.end();
}

Seat& Game::seatOf(UserId user) {
    return seats[placeOf(*this, user)];
}

const Seat& Game::seatOf(UserId user) const {
    return seats[placeOf(*this, user)];
}

UserId Game::playerAfter(UserId user) const {
    const std::size_t place = placeOf(*this, user);
    // Stopping short of a full circle keeps the user's own seat out: from place 2 of three seats,
    // places 0 and 1 are tried, and then the answer is NOBODY.
    for (std::size_t step = 1; step < seats.size(); ++step) {
        const Seat& seat = seats[(place + step) % seats.size()];
        if (seat.presence != Presence::Left)
            return seat.user;
    }
    return NOBODY;
}

} // namespace server
