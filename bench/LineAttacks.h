#pragma once

// Attacks on the server's password line from many addresses of 127.0.0.0/8, scattered over many /16s, for the attack
// bench. Each runs until it is told to stop, and says what it did in a few words.

#include <stop_token>
#include <string>

namespace server {

/// Sign-ups from that many addresses, many at once, as fast as the server answers.
std::string signUpFromAddresses(int port, int addresses, const std::stop_token& stop);

/// Opens the accounts that `guessFromFreshAddresses` guesses at.
void openGuessedAccounts(int port, int accounts);

/// Wrong passwords at that many accounts, from that many addresses, each of which starts with a first guess.
std::string guessFromFreshAddresses(int port, int addresses, int accounts, const std::stop_token& stop);

} // namespace server
