#include "server/Passwords.h"

#include "server/PasswordWork.h"
#include "server/rules/Refusal.h"
#include "server/store/UserStore.h"
#include "server/wire/Token.h"

#include <fmt/core.h>
#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace server {
namespace {

constexpr int FREE_ATTEMPTS = 5;
constexpr std::chrono::seconds FIRST_WAIT{15};
/// The wait doubles with every further failure, up to 16 minutes.
constexpr int MOST_DOUBLINGS = 6;
/// After this many failures for one account within the memory, from anywhere, the devices that have not signed in to
/// it before try it once in each pace between them, and are refused meanwhile; its owner's known devices never wait.
constexpr int FAILURES_THAT_LOCK = 20;
constexpr std::chrono::seconds LOCKED_PACE{2};
/// Failures as old as this are forgotten.
constexpr std::chrono::hours MEMORY{1};
/// Beyond this many accounts and addresses, the forgotten ones are cleared away, and then half of all if need be.
constexpr std::size_t MOST_KEPT = 10'000;
/// Beyond this many devices known to accounts, the one that signed in longest ago is forgotten.
constexpr std::size_t MOST_DEVICES = 20'000;

std::string deviceOf(UserId account, std::string_view device) {
    return device.empty() ? "" : digestOf(fmt::format("{} {}", account, device));
}

template <typename Map>
void keepWithinBounds(Map& map, Time now, const auto& timeOf) {
    if (map.size() < MOST_KEPT)
        return;
    std::erase_if(map, [&](const auto& entry) { return now - timeOf(entry.second) > MEMORY; });
    if (map.size() >= MOST_KEPT)
        map.erase(map.begin(), std::next(map.begin(), static_cast<std::ptrdiff_t>(map.size() / 2)));
}

} // namespace

Passwords::Passwords() {
    if (sodium_init() < 0)
        throw std::runtime_error("the cryptography library could not start");
}

bool Passwords::matches(const User& user, const Attempt& attempt, PasswordWork& work) {
    if (user.passwordHash.empty())
        return false;
    const std::scoped_lock lock(mutex_);
    const std::string account = fmt::format("account {}", user.id);
    // The device's identifier is never shown to others, so whoever sends a known one is its owner. A token proves
    // nothing about the password: whoever holds one is ranked, and counted when wrong, like anybody else.
    const std::string device = deviceOf(user.id, attempt.device);
    const bool known = knownDevices_.contains(device);
    const std::string source = known ? "device " + device : std::string(attempt.from);
    const auto guessed = lastGuess_.find(attempt.from);
    const bool guesser = !known && guessed != lastGuess_.end() && attempt.now - guessed->second <= MEMORY;

    const auto failed = failures_.find({user.id, source});
    require(failed == failures_.end() || attempt.now >= failed->second.waitUntil, Reason::TooManyAttempts);
    if (!known)
        takePace(user, attempt, work);
    work.standFor(account, known ? PasswordWork::OWNER : guesser ? PasswordWork::GUESSER : PasswordWork::STRANGER);
    const bool matched = work.matches(attempt.password, user.passwordHash);
    if (work.rehearsing())
        return matched;
    if (!matched) {
        fail(user, source, attempt);
        return false;
    }
    failures_.erase({user.id, source});
    if (!device.empty()) {
        if (knownDevices_.size() >= MOST_DEVICES && !known)
            knownDevices_.erase(
                std::ranges::min_element(knownDevices_, {}, [](const auto& entry) { return entry.second; }));
        knownDevices_[device] = attempt.now;
    }
    return true;
}

void Passwords::fail(const User& user, const std::string& source, const Attempt& attempt) {
    forgetOld(attempt.now);
    Failures& failures = failures_[{user.id, source}];
    if (attempt.now - failures.last > MEMORY)
        failures = {};
    failures.last = attempt.now;
    if (++failures.count >= FREE_ATTEMPTS)
        failures.waitUntil = attempt.now + FIRST_WAIT * (1 << std::min(failures.count - FREE_ATTEMPTS, MOST_DOUBLINGS));

    Failures& ofAccount = accountFailures_[user.id];
    if (attempt.now - ofAccount.last > MEMORY)
        ofAccount = {};
    ofAccount.last = attempt.now;
    ++ofAccount.count;
    // A device that its owner mistypes on marks nobody else who shares its address.
    if (!attempt.from.empty() && source == attempt.from)
        lastGuess_[std::string(attempt.from)] = attempt.now;
}

void Passwords::takePace(const User& user, const Attempt& attempt, const PasswordWork& work) {
    const auto locked = accountFailures_.find(user.id);
    if (locked == accountFailures_.end() || locked->second.count < FAILURES_THAT_LOCK ||
        attempt.now - locked->second.last > MEMORY)
        return;
    // Taken before the hash, which many may be waiting for at once; a request that has its answer already took it.
    if (work.knows(attempt.password, user.passwordHash))
        return;
    require(!isPaced(user.id, attempt.now), Reason::TooManyAttempts);
    locked->second.waitUntil = attempt.now + LOCKED_PACE;
}

bool Passwords::isPaced(UserId account, Time now) const {
    const auto locked = accountFailures_.find(account);
    return locked != accountFailures_.end() && locked->second.count >= FAILURES_THAT_LOCK &&
           now - locked->second.last <= MEMORY && now < locked->second.waitUntil;
}

void Passwords::forgetOld(Time now) {
    keepWithinBounds(failures_, now, [](const Failures& failures) { return failures.last; });
    keepWithinBounds(accountFailures_, now, [](const Failures& failures) { return failures.last; });
    keepWithinBounds(lastGuess_, now, [](Time last) { return last; });
}

} // namespace server
