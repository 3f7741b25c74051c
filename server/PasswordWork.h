#pragma once

// The slow part of a request's passwords, done while the server's lock is free. An action asks for a hash or a check;
// when the result is not there yet, the server does the work without its lock, and runs the action again.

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
    /// where it comes from; empty for this process's own callers. The work waits for its turns in the line.
    PasswordWork(FairLine& line, bool cheap, bool rehearse, std::string_view from)
        : line_(line), cheap_(cheap), rehearsing_(rehearse), from_(from) {}

    /// How soon the work is done, among the work of others: the lower, the sooner.
    static constexpr int OWNER = 0;    ///< A device of the account's owner: one that has signed in to it before.
    static constexpr int STRANGER = 1; ///< An address that has not got a password wrong lately, signing in.
    static constexpr int NEWCOMER = 2; ///< The password of a new account, or of a guest's.
    static constexpr int GUESSER = 3;  ///< An address that has got a password wrong lately.

    /// The line that the server's password work waits in. Two hashes at a time, one of them kept for the sign-ins of
    /// those who have not got a password wrong lately, so that neither guesses nor new accounts hold them up: few take
    /// the least memory, and bound how fast a burst of sign-ups writes to the disk under the server's lock, which is
    /// what holds up the other requests. The owner's devices go first; the rest take turns by address and account, so
    /// that a stream of first guesses at a few accounts holds up no sign-up. Each waiter keeps a thread that answers
    /// requests, so the line is bounded below those threads; two waiting for one address or account, so that one
    /// cannot fill the line, and at the line's bound the address or account with the most waiting gives up its newest
    /// to a newcomer.
    static constexpr FairLine::Bounds LINE{.atOnce = 2,
                                           .waiting = 48,
                                           .waitingWithOneKey = 2,
                                           .kept = 1,
                                           .keptBelowRank = NEWCOMER,
                                           .firstBelowRank = STRANGER};

    /// Whose work it is: it takes its turns with that account and with its address.
    void standFor(std::string account, int rank);

    bool rehearsing() const { return rehearsing_; }
    void endRehearsal() { rehearsing_ = false; }

    /// A new hash of the password.
    std::string hash(const std::string& password);
    bool matches(const std::string& password, const std::string& hash);

    /// Whether the check has been worked out already.
    bool knows(const std::string& password, const std::string& hash) const;

    /// Works out what has been asked for, without the lock, in its turn by address and account, and by its rank before
    /// that. A request with no room in the line is refused.
    void work();

private:
    FairLine& line_;
    bool cheap_;
    bool rehearsing_;
    const std::string from_;
    std::string account_;
    int rank_ = NEWCOMER;
    std::map<std::string, std::optional<std::string>> hashes_;
    std::map<std::pair<std::string, std::string>, std::optional<bool>> checks_;
};

} // namespace server
