#include "server/PasswordWork.h"

#include "server/rules/Refusal.h"

#include <sodium.h>

#include <stdexcept>

namespace server {
namespace {

// Argon2id with two passes over 19 MiB: the least that is recommended, since the server may run inside the game.
constexpr unsigned long long PASSES = 2;
constexpr std::size_t MEMORY = std::size_t{19} << 20;

/// Two hashes at a time, one of them kept for the sign-ins of those who have not got a password wrong lately, so
/// that neither guesses nor new accounts hold them up: few take the least memory, and bound how fast a burst of
/// sign-ups writes to the disk under the server's lock, which is what holds up the other requests. Requests that
/// wait beyond the few that may are turned away, so that they do not take every thread that answers; two for one
/// address or account, so that one cannot fill the line and turn everybody else away.
FairLine line({.atOnce = 2, .waiting = 4, .waitingWithOneKey = 2, .kept = 1, .keptBelowRank = PasswordWork::NEWCOMER});

std::string hashNow(const std::string& password, bool cheap) {
    std::string hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), cheap ? crypto_pwhash_OPSLIMIT_MIN : PASSES,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : MEMORY) != 0)
        throw std::runtime_error("there is no memory to hash a password");
    hash.resize(hash.find('\0'));
    return hash;
}

} // namespace

std::string PasswordWork::hash(const std::string& password) {
    const std::optional<std::string>& result = hashes_[password];
    if (!result)
        throw Pending{};
    return *result;
}

bool PasswordWork::matches(const std::string& password, const std::string& hash) {
    const std::optional<bool>& result = checks_[{password, hash}];
    if (!result)
        throw Pending{};
    return *result;
}

void PasswordWork::standFor(std::string account, int rank) {
    account_ = std::move(account);
    rank_ = rank;
}

void PasswordWork::work() {
    FairLine::Place place{.rank = rank_};
    // This process's own callers, with no address, take turns with nobody.
    for (const std::string& key : {from_, account_})
        if (!key.empty())
            place.keys.push_back(key);
    const FairLine::Turn turn = line.enter(place);
    if (!turn)
        throw Refusal(Reason::TooManyAttempts);
    for (auto& [password, hash] : hashes_)
        if (!hash)
            hash = hashNow(password, cheap_);
    for (auto& [question, answer] : checks_)
        if (!answer)
            answer =
                crypto_pwhash_str_verify(question.second.c_str(), question.first.data(), question.first.size()) == 0;
}

} // namespace server
