#include "server/Passwords.h"

#include "server/PasswordWork.h"
#include "server/rules/Refusal.h"
#include "server/store/UserStore.h"

#include <sodium.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int FREE_ATTEMPTS = 5;
constexpr std::chrono::seconds FIRST_WAIT{15};
/// The wait doubles with every further failure, up to 16 minutes.
constexpr int MOST_DOUBLINGS = 6;
/// Failures as old as this are forgotten.
constexpr std::chrono::hours MEMORY{1};
/// Beyond this many accounts and addresses, the forgotten ones are cleared away.
constexpr std::size_t MOST_KEPT = 10'000;

} // namespace

Passwords::Passwords() {
    if (sodium_init() < 0)
        throw std::runtime_error("the cryptography library could not start");
}

bool Passwords::matches(const User& user, const Attempt& attempt, PasswordWork& work) {
    if (user.passwordHash.empty())
        return false;
    if (attempt.signedIn)
        return work.matches(attempt.password, user.passwordHash);

    const auto key = std::pair(user.id, std::string(attempt.from));
    const auto known = failures_.find(key);
    require(known == failures_.end() || attempt.now >= known->second.waitUntil, Reason::TooManyAttempts);
    const bool matched = work.matches(attempt.password, user.passwordHash);
    if (work.rehearsing())
        return matched;
    if (matched) {
        failures_.erase(key);
        return true;
    }
    forgetOld(attempt.now);
    Failures& failures = failures_[key];
    if (attempt.now - failures.last > MEMORY)
        failures = {};
    failures.last = attempt.now;
    if (++failures.count >= FREE_ATTEMPTS)
        failures.waitUntil = attempt.now + FIRST_WAIT * (1 << std::min(failures.count - FREE_ATTEMPTS, MOST_DOUBLINGS));
    return false;
}

void Passwords::forgetOld(Time now) {
    if (failures_.size() >= MOST_KEPT)
        std::erase_if(failures_, [now](const auto& entry) { return now - entry.second.last > MEMORY; });
}

} // namespace server
