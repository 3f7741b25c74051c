#include "server/PasswordWork.h"

#include "server/rules/Refusal.h"

#include <sodium.h>

#include <mutex>
#include <semaphore>
#include <stdexcept>

namespace server {
namespace {

// Argon2id with two passes over 19 MiB: the least that is recommended, since the server may run inside the game.
constexpr unsigned long long PASSES = 2;
constexpr std::size_t MEMORY = std::size_t{19} << 20;
/// One hash at a time takes the least memory, and bounds how fast a burst of sign-ups writes to the disk under the
/// server's lock, which is what holds up the other requests.
constexpr std::ptrdiff_t MOST_AT_ONCE = 1;
/// Requests that wait for their turn beyond these are turned away, so that they do not take every thread that answers.
constexpr int MOST_WAITING = 4;
/// So that one address cannot fill the line and turn everybody else away.
constexpr int MOST_IN_LINE_FROM_ONE = 2;

std::counting_semaphore<MOST_AT_ONCE> hashers(MOST_AT_ONCE);

/// Who hashes or waits for their turn.
class Line {
public:
    /// False when the line is full, or holds enough of that address already.
    bool join(const std::string& from) {
        const std::scoped_lock lock(mutex_);
        if (count_ == MOST_WAITING + MOST_AT_ONCE || (!from.empty() && fromEach_[from] == MOST_IN_LINE_FROM_ONE))
            return false;
        ++count_;
        if (!from.empty())
            ++fromEach_[from];
        return true;
    }

    void leave(const std::string& from) {
        const std::scoped_lock lock(mutex_);
        --count_;
        if (!from.empty() && --fromEach_[from] == 0)
            fromEach_.erase(from);
    }

private:
    std::mutex mutex_;
    int count_ = 0;
    std::map<std::string, int> fromEach_;
};

Line line;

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

void PasswordWork::work() {
    if (!line.join(from_))
        throw Refusal(Reason::TooManyAttempts);
    hashers.acquire();
    const struct Release {
        const std::string& from;
        ~Release() {
            hashers.release();
            line.leave(from);
        }
    } release{from_};
    for (auto& [password, hash] : hashes_)
        if (!hash)
            hash = hashNow(password, cheap_);
    for (auto& [question, answer] : checks_)
        if (!answer)
            answer =
                crypto_pwhash_str_verify(question.second.c_str(), question.first.data(), question.first.size()) == 0;
}

} // namespace server
