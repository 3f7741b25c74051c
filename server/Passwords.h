#pragma once

// Checks passwords, and slows down whoever keeps guessing: after several wrong ones, one address has to wait before it
// tries that account again. The owner elsewhere, and any device that holds the account's token, are not held up.

#include "server/rules/Basics.h"

#include <map>
#include <string>

namespace server {

class PasswordWork;
struct User;

class Passwords {
public:
    Passwords();

    struct Attempt {
        const std::string& password;
        /// Where it comes from; empty for this process's own callers.
        std::string_view from;
        /// Whether the caller has shown a valid token of the account.
        bool signedIn = false;
        Time now;
    };

    /// An account without a password matches none. Refuses the request while its address has to wait. Nothing is
    /// counted while the work is rehearsed.
    bool matches(const User& user, const Attempt& attempt, PasswordWork& work);

private:
    struct Failures {
        int count = 0;
        Time last;
        Time waitUntil;
    };

    void forgetOld(Time now);

    std::map<std::pair<UserId, std::string>, Failures> failures_;
};

} // namespace server
