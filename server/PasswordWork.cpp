/*
 * Notes what an action asks about passwords and interrupts it with Pending; work then answers
 * everything noted, and the rerun action finds its results. Both maps serve as list of open
 * questions and as store of answers: an entry without a value is still to be worked out.
 */
#include "server/PasswordWork.h"

#include "server/rules/Refusal.h"

#include <sodium.h>

#include <stdexcept>

namespace server {
namespace {

// Argon2id with two passes over 19 MiB: the least that is recommended, since the server may run inside the game.
constexpr unsigned long long PASSES = 2;
constexpr std::size_t MEMORY = std::size_t{19} << 20;

std::string hashNow(const std::string& password, bool cheap) {
    std::string hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), cheap ? crypto_pwhash_OPSLIMIT_MIN : PASSES,
                          cheap ? crypto_pwhash_MEMLIMIT_MIN : MEMORY) != 0)
        throw std::runtime_error("there is no memory to hash a password");
    // The library fills the rest of the buffer with zeros, which must not become part of the
    // stored text.
    hash.resize(hash.find('\0'));
    return hash;
}

} // namespace

std::string PasswordWork::hash(const std::string& password) {
    // The first call leaves an empty entry here, which is what tells work to hash this password.
    const std::optional<std::string>& result = hashes_[password];
    if (!result)
        throw Pending{};
    return *result;
}

bool PasswordWork::matches(const std::string& password, const std::string& hash) {
    // The hash is part of the key, so a rerun that meets a different stored hash asks anew.
    const std::optional<bool>& result = checks_[{password, hash}];
    if (!result)
        throw Pending{};
    return *result;
}

// Uses find because operator[] would add an open question, and so cause a hash.
bool PasswordWork::knows(const std::string& password, const std::string& hash) const {
    const auto check = checks_.find({password, hash});
    return check != checks_.end() && check->second.has_value();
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
    const FairLine::Turn turn = line_.enter(place);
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
