#pragma once

// Where a client finds the relay, what it presents itself as, and how patient it is.

#include <chrono>
#include <cstdint>
#include <string>

namespace rooms {

struct Settings {
    std::string host;
    std::uint16_t port = 0;
    std::string appId;
    std::string appVersion;
    std::chrono::milliseconds heartbeat{2000};
    /// A relay that takes this long to accept, or says nothing for this long, is given up.
    std::chrono::milliseconds silenceLimit{8000};
};

} // namespace rooms
