#pragma once

// The server's lock held for as long as a test looks at what goes on without it.

#include "server/GameServer.h"

#include <atomic>
#include <functional>
#include <future>
#include <latch>
#include <string>

namespace server {

/// A renewal reads the clock under the server's lock, so the first read of the clock once the lock is to be held
/// waits there until the test is done.
class HeldLock {
public:
    /// Wraps the options' clock.
    explicit HeldLock(GameServer::Options& options);

    /// Runs the look while a renewal with that request holds the lock, then lets it go. The look must not wait for
    /// the lock itself: what it sends waits with `answeredAtOnce`.
    void whileHeld(GameServer& server, const std::string& renewal, const std::function<void()>& look);

    /// The answer to the request, or nothing when it is not ready within a few seconds (so it waited for the lock). It
    /// is then answered after the lock is let go.
    std::optional<std::string> answeredAtOnce(GameServer& server, const std::string& request,
                                              const std::string& from = "");

private:
    std::atomic<bool> holdNext_ = false;
    std::latch held_{1};
    std::latch released_{1};
    /// What waited for the lock, answered once it is let go.
    std::vector<std::future<std::string>> late_;
};

} // namespace server
