#pragma once

// Checks passwords, and slows down whoever keeps guessing: after several wrong ones, one address has to wait before it
// tries that account again, and once an account has had many wrong ones, every device that has not signed in to it
// before tries it one at a time, whichever address it comes from. Any device that has signed in to it before is not
// held up. Holding the account's token earns nothing here: a password is checked the same way in every action that
// asks for one.

#include "server/rules/Basics.h"

#include <map>
#include <mutex>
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
        /// The identifier that the device sends with each request; empty when it sends none.
        std::string_view device;
        Time now;
    };

    /// An account without a password matches none. Refuses the request while its address or device has to wait, or
    /// a device new to the account has to wait for its pace. Nothing is counted while the work is rehearsed, which may
    /// be outside the server's lock.
    bool matches(const User& user, const Attempt& attempt, PasswordWork& work);

private:
    struct Failures {
        int count = 0;
        Time last;
        Time waitUntil;
    };

    void fail(const User& user, const std::string& source, const Attempt& attempt);
    /// Refuses a device new to an account that has had many wrong passwords, unless the account's pace has come.
    void takePace(const User& user, const Attempt& attempt, const PasswordWork& work);
    void forgetOld(Time now);
    /// Whether the account is paced for the devices new to it, and their pace has not come.
    bool isPaced(UserId account, Time now) const;

    /// Guards what follows, which is asked about outside the server's lock.
    mutable std::mutex mutex_;
    /// By account, and by address or known device.
    std::map<std::pair<UserId, std::string>, Failures> failures_;
    /// By account, from wherever they came.
    std::map<UserId, Failures> accountFailures_;
    /// When each address last got a password wrong.
    std::map<std::string, Time, std::less<>> lastGuess_;
    /// When each device last signed in to an account, by the digest of both.
    std::map<std::string, Time> knownDevices_;
};

} // namespace server
