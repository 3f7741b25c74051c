#pragma once

// Attacks of strangers on one player of the server program, each stranger an account of its own at an address of
// 127.0.0.0/8 of its own, which loopback answers too. For the benchmark; each runs until it is told to stop, with a
// bounded count of requests.

#include <chrono>
#include <cstddef>
#include <stop_token>

namespace server {

struct Pile {
    int sent = 0;
    int accepted = 0;    ///< New games.
    int tournaments = 0; ///< Accepted, each with the victim seated in it.
    /// The victim's main list once the attack is over.
    std::size_t listBytes = 0;
    double listMs = 0; ///< The median of a few, each request and answer whole.
    int waiting = 0;   ///< Games that wait for the victim to accept them.
};

/// Strangers from four addresses start new games against one player, and now and then a tournament of sixteen with
/// them, for at least that long.
Pile pileGamesOnOnePlayer(int port, std::chrono::seconds least, const std::stop_token& stop);

struct Sittings {
    int cycles = 0;
    int started = 0;  ///< Live duels that the server started.
    int recorded = 0; ///< Results among the rival's finished games.
};

/// A player sits in one room with a rival who takes a seat once, and then leaves, joins again, starts a live duel and
/// reports a win, over and over.
Sittings rejoinForResults(int port, int relayPort, const std::stop_token& stop);

struct Crowding {
    int strangersSent = 0; ///< Invitations to new games and to live duels.
    int friendsSent = 0;
    int friendsKept = 0;
    int kept = 0;                ///< Notices that the victim receives.
    int mostFromOneStranger = 0; ///< Of them.
};

/// A friend of the victim invites them to a game and to a live duel; then strangers from three addresses each send 25
/// invitations to new games, withdrawing some to send more, and as many to live duels, until told to stop.
Crowding crowdOutAFriend(int port, const std::stop_token& stop);

} // namespace server
