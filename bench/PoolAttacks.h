#pragma once

// Attacks on what the server holds for each origin: its connections and the answers they hold, the relay's rooms,
// and the relay's hellos against a flood of writes. Each runs until told to stop, from many addresses of loopback
// scattered over many /16s, and says what it did in a few words.

#include "server/Player.h"

#include <chrono>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// Addresses of loopback for the i-th attacker, one to a /16 for the first two hundred.
std::string scattered(int i);

/// What an attack sends, made before the attacks begin, so that each is in full swing while the honest are measured.
struct Prepared {
    /// For each address of its own, a request for an account's list of its own suggested questions, head and body.
    std::vector<std::string> listRequests;
    std::size_t answerBytes = 0;
    /// For each stranger's address, an invitation to a live duel.
    std::vector<std::pair<std::string, std::string>> invitations;
};
Prepared prepare(int port, const server::Player& invited);

/// Thirty-two addresses of thirty-two connections each ask for a large answer with a tiny window and never read it,
/// opening a connection again as soon as one is cut off.
std::string starveAnswers(int port, const Prepared& prepared, const std::stop_token& stop);

/// Three hundred and twenty addresses, one link each, create sixty-four rooms each and hold them.
std::string hoardRoomsByOrigin(int relayPort, const std::stop_token& stop);

/// Sixty-four strangers invite one player to live duels as fast as they can.
std::string inviteFromStrangers(int port, const Prepared& prepared, const std::stop_token& stop);

/// From connecting to the relay to entering a room of its own, for that player.
std::chrono::duration<double, std::milli> newcomerRoom(int relayPort, const server::Player& player);

} // namespace bench
