/*
 * Adds or subtracts a whole tally, field by field, in one routine that both operators share.
 */
#include "server/rules/Tally.h"

namespace server {

Tally& Tally::add(const Tally& other, int sign) {
    for (int i = 0; i < CATEGORIES; ++i) {
        hits[i] += sign * other.hits[i];
        misses[i] += sign * other.misses[i];
    }
    // A new counter must join this list, or sums leave it out.
    for (int Tally::*count : {&Tally::starsWon, &Tally::starsLost, &Tally::challengesWon, &Tally::challengesLost,
                              &Tally::gamesWon, &Tally::gamesLost})
        this->*count += sign * other.*count;
    return *this;
}

} // namespace server
