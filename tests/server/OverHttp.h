#pragma once

// The way from a test's player to a server that listens on this machine.

#include "server/Player.h"

#include <chrono>

namespace server {

struct ConnectionFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Posts as the game does, with no type of its own. Throws `ConnectionFailed` when no answer comes.
/// With a certificate to trust, it speaks HTTPS.
Transport overHttp(int port, const std::string& certificateFile = "",
                   std::chrono::seconds patience = std::chrono::minutes(2));

} // namespace server
