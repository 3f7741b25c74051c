#pragma once

// The slow part of a request's passwords, done while the server's lock is free. An action asks for a hash or a check;
// when the result is not there yet, the server lets go of the lock, does the work, and runs the action again.

#include "server/FairLine.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

class PasswordWork {
public:
    /// Thrown when the action needs a result that has yet to be worked out.
    struct Pending {};

    /// A request that may hash is first rehearsed, with nothing kept, until it has all the results it needs. `from` is
    /// where it comes from; empty for this process's own callers.
    PasswordWork(bool cheap, bool rehearse, std::string_view from)
        : cheap_(cheap), rehearsing_(rehearse), from_(from) {}

    /// How soon the work is done, among the work of others: the lower, the sooner.
    static constexpr int OWNER = 0;    ///< A device of the account's owner: one with its token, or known to it.
    static constexpr int STRANGER = 1; ///< An address that has not got a password wrong lately, signing in.
    static constexpr int NEWCOMER = 2; ///< The password of a new account, or of a guest's.
    static constexpr int GUESSER = 3;  ///< An address that has got a password wrong lately.

    /// Whose work it is: it takes its turns with that account and with its address.
    void standFor(std::string account, int rank);

    bool rehearsing() const { return rehearsing_; }
    void endRehearsal() { rehearsing_ = false; }

    /// A new hash of the password.
    std::string hash(const std::string& password);
    bool matches(const std::string& password, const std::string& hash);

    /// Works out what has been asked for, without the lock. Two requests hash at a time, no more than one of them a
    /// guesser's, and a few more may wait for their turn, no more than two of them from one address or for one
    /// account; they take turns by address and account, and by their rank before that. A request with no room in the
    /// line is refused.
    void work();

private:
    bool cheap_;
    bool rehearsing_;
    const std::string from_;
    std::string account_;
    int rank_ = NEWCOMER;
    std::map<std::string, std::optional<std::string>> hashes_;
    std::map<std::pair<std::string, std::string>, std::optional<bool>> checks_;
};

} // namespace server
