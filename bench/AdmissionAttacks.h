#pragma once

// Attacks on what each action admits: password checks with the attackers' own tokens, and accounts that pile up all
// they may and then ask for their lists, or for more, without end. Each attacker is an account of its own at an address
// of its own, scattered over many /16s of 127.0.0.0/8.

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace server {

struct AdmissionAttack {
    std::string name;
    /// Opens the accounts and fills them, before the honest players are measured.
    std::function<void(int port)> prepare;
    /// Until told to stop; says what it did in a few words.
    std::function<std::string(int port, const std::stop_token& stop)> run;
};

std::vector<AdmissionAttack> admissionAttacks();

/// The i-th of many addresses, each in a /16 of its own for the first few hundred.
std::string scatteredAddress(int i);

} // namespace server
