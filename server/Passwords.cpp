#include "server/Passwords.h"

#include "server/rules/Refusal.h"
#include "server/store/UserStore.h"

#include <sodium.h>

#include <stdexcept>

namespace server {
namespace {

// Argon2id with two passes over 19 MiB: the least that is recommended, since the server may run inside the game.
constexpr unsigned long long PASSES = 2;
constexpr std::size_t MEMORY = std::size_t{19} << 20;

constexpr int FREE_ATTEMPTS = 5;
constexpr std::chrono::seconds FIRST_WAIT{15};
/// The wait doubles with every further failure, up to 16 minutes.
constexpr int MOST_DOUBLINGS = 6;

} // namespace

Passwords::Passwords(bool cheap) : cheap_(cheap) {
    if (sodium_init() < 0)
        throw std::runtime_error("the cryptography library could not start");
}

std::string Passwords::hash(const std::string& password) const {
    std::string hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), cheap_ ? crypto_pwhash_OPSLIMIT_MIN : PASSES,
                          cheap_ ? crypto_pwhash_MEMLIMIT_MIN : MEMORY) != 0)
        throw std::runtime_error("there is no memory to hash a password");
    hash.resize(hash.find('\0'));
    return hash;
}

bool Passwords::matches(const User& user, const std::string& password, Time now) {
    if (user.passwordHash.empty())
        return false;
    Failures& failures = failures_[user.id];
    require(now >= failures.lockedUntil, Reason::TooManyAttempts);
    if (crypto_pwhash_str_verify(user.passwordHash.c_str(), password.data(), password.size()) == 0) {
        failures_.erase(user.id);
        return true;
    }
    if (++failures.count >= FREE_ATTEMPTS)
        failures.lockedUntil = now + FIRST_WAIT * (1 << std::min(failures.count - FREE_ATTEMPTS, MOST_DOUBLINGS));
    return false;
}

} // namespace server
