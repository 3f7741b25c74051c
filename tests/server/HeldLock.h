#pragma once

// A server on a file of its own, whose lock a test holds for as long as it looks at what goes on without it.

#include "server/GameServer.h"
#include "server/Player.h"
#include "server/store/Database.h"
#include "support/TempFolder.h"

#include <atomic>
#include <functional>
#include <future>
#include <latch>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// A renewal reads the clock under the server's lock, so the first read of the clock once the lock is to be held
/// waits there until the test is done.
class HeldLock {
public:
    /// The options' database is a file of its own.
    explicit HeldLock(GameServer::Options options);

    GameServer& server() { return server_; }
    Transport transport(const std::string& from = "");
    /// Transactions kept in the file by the server since the last call: none while the server only reads.
    bool keptAny();

    /// Runs the look while a renewal with that request holds the lock, then lets it go. The look must not wait for
    /// the lock itself: what it sends waits with `answeredAtOnce`.
    void whileHeld(const std::string& renewal, const std::function<void()>& look);

    /// The answer to the request, or nothing when it is not ready within a few seconds (so it waited for the lock). It
    /// is then answered after the lock is let go.
    std::optional<std::string> answeredAtOnce(const std::string& request, const std::string& from = "");

private:
    GameServer::Options holding(GameServer::Options options);

    support::TempFolder folder_;
    std::atomic<bool> holdNext_ = false;
    std::latch held_{1};
    std::latch released_{1};
    GameServer server_;
    /// Its own connection, which sees the server's transactions as changes of the file.
    Database watcher_;
    int version_;
    /// What waited for the lock, answered once it is let go.
    std::vector<std::future<std::string>> late_;
};

} // namespace server
