#pragma once

// One TCP connection to the relay. Its owner reads and writes without ever blocking; a thread of its own only
// connects and then sends the heartbeats, so the link lives on while nobody polls it. The relay speaks first, with a
// challenge; nothing is written before the link has answered it with its hello.

#include "rooms/Settings.h"
#include "rooms/wire/Codec.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace rooms {

class Socket;

class Link {
public:
    /// Starts connecting. What is sent meanwhile goes out behind the hello, which proves the account by the key.
    Link(Settings settings, wire::Hello hello, std::string key);
    ~Link();

    void send(std::string_view frame);
    /// For what nobody waits for: it goes out with the next `send`, `poll` or heartbeat, which saves a packet.
    void sendLater(std::string_view frame);
    /// Takes in what has arrived, and notices when the link has ended.
    void poll();
    /// Polls until the relay has answered everything sent so far, or the link has ended.
    void awaitReplies();
    /// Tells the relay that nothing more will come.
    void hangUp();

    bool hasReplies() const { return !replies_.empty(); }
    /// The oldest reply; there must be one.
    wire::Reply takeReply();
    /// Why the link has ended, once it has.
    std::optional<Result> failure() const { return failure_; }
    /// The number of the last event that the relay is known to have taken.
    std::uint64_t accepted() const { return lastPong_.accepted; }

private:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Connecting, Open, Unreachable };

    void keepAlive(const std::stop_token& stop);
    void flush();
    void receive();
    void decode(std::string_view bytes);
    void introduce(const wire::Challenge& challenge);

    const Settings settings_;
    wire::Hello hello_;
    const std::string key_;

    // Shared with the keeper, which has the socket to itself while connecting.
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::unique_ptr<Socket> socket_;
    Phase phase_ = Phase::Connecting;
    std::string unsent_;
    /// The hello has gone out ahead of `unsent_`.
    bool introduced_ = false;
    Clock::time_point lastHeard_;

    wire::Decoder decoder_;
    std::deque<wire::Reply> replies_;
    std::optional<Result> failure_;
    wire::Pong lastPong_;
    std::uint64_t lastToken_ = 0;

    std::jthread keeper_;
};

} // namespace rooms
