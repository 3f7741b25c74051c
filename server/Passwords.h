#pragma once

// Hashes and checks passwords, and makes an account wait after several wrong ones.

#include "server/rules/Basics.h"

#include <map>
#include <string>

namespace server {

struct User;

class Passwords {
public:
    /// Cheap hashes are for tests only.
    explicit Passwords(bool cheap);

    std::string hash(const std::string& password) const;

    /// An account without a password matches none. Refuses the request while the account has to wait.
    bool matches(const User& user, const std::string& password, Time now);

private:
    struct Failures {
        int count = 0;
        Time lockedUntil;
    };

    bool cheap_;
    std::map<UserId, Failures> failures_;
};

} // namespace server
