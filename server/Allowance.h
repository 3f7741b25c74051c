#pragma once

// How many of something each address may have: a few at once, and then one more every so often. It is asked about
// outside the server's lock, and so has a lock of its own.

#include "server/rules/Basics.h"

#include <map>
#include <mutex>
#include <string>

namespace server {

class Allowance {
public:
    /// No more than `atOnce`, and another each `interval`. With `atOnce` 0 there is no limit.
    Allowance(int atOnce, std::chrono::seconds interval) : atOnce_(atOnce), interval_(interval) {}

    /// Whether the address may have one more now. This process's own callers, with no address, always may.
    bool allows(std::string_view from, Time now) const;
    void take(std::string_view from, Time now);

private:
    const int atOnce_;
    const std::chrono::seconds interval_;
    mutable std::mutex mutex_;
    /// When each address has its whole allowance again.
    std::map<std::string, Time, std::less<>> fullAgain_;
};

} // namespace server
