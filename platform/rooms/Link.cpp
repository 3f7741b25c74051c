/*
 * Queues outgoing frames in one buffer and sorts incoming bytes into replies, pongs and the
 * challenge. The keeper thread connects, then adds heartbeats, while the owner drives reading
 * through `poll`. The mutex guards what both threads touch; the reply queue and `failure_` belong
 * to the owner alone, which is why they are read without it. Frames wait in `unsent_` until the
 * connection is open and the challenge has been answered.
 */
#include "rooms/Link.h"

#include "rooms/Socket.h"
#include "rooms/wire/Proof.h"

#include <algorithm>
#include <utility>

namespace rooms {
namespace {

/// The longest sleep of `awaitReplies` before it writes again and looks at the time.
constexpr std::chrono::milliseconds WAIT_SLICE{10};

} // namespace

// The keeper starts running inside this list. It is the last member, so everything it uses exists
// by then and, on destruction, outlives it.
Link::Link(Settings settings, wire::Hello hello, std::string key)
    : settings_(std::move(settings)), hello_(std::move(hello)), key_(std::move(key)),
      socket_(std::make_unique<Socket>()), keeper_([this](const std::stop_token& stop) { keepAlive(stop); }) {}

Link::~Link() = default;

void Link::keepAlive(const std::stop_token& stop) {
    // Connecting runs without the lock, so `send` can still queue. The others leave the socket
    // alone until `phase_` changes.
    const bool connected = socket_->connect(settings_.host, settings_.port, settings_.silenceLimit, stop);

    std::unique_lock lock(mutex_);
    phase_ = connected ? Phase::Open : Phase::Unreachable;
    lastHeard_ = Clock::now();
    changed_.notify_all();
    flush();
    // The wait releases the lock, and yields true only once a stop is requested; each heartbeat
    // interval that runs out yields false and sends a ping.
    while (connected && !changed_.wait_for(lock, stop, settings_.heartbeat, [&] { return stop.stop_requested(); })) {
        unsent_ += wire::encodeRequest(wire::Ping{});
        flush();
    }
}

void Link::send(std::string_view frame) {
    const std::lock_guard lock(mutex_);
    unsent_ += frame;
    flush();
}

void Link::sendLater(std::string_view frame) {
    const std::lock_guard lock(mutex_);
    unsent_ += frame;
}

// The mutex must be held, unless the keeper has ended. Bytes that the socket did not take stay at
// the front for the next attempt.
void Link::flush() {
    if (phase_ == Phase::Open && introduced_ && !unsent_.empty())
        unsent_.erase(0, socket_->write(unsent_));
}

void Link::poll() {
    const std::lock_guard lock(mutex_);
    if (failure_ || phase_ == Phase::Connecting)
        return;
    if (phase_ == Phase::Unreachable) {
        // Turned into a failure here and not by the keeper, because `failure()` reads the field
        // without a lock.
        failure_ = Result::Unreachable;
        return;
    }
    flush();
    receive();
}

void Link::receive() {
    const std::optional<std::string_view> bytes = socket_->read();
    if (!bytes) {
        failure_ = Result::LinkLost;
    } else if (!bytes->empty()) {
        lastHeard_ = Clock::now();
        decode(*bytes);
    } else if (Clock::now() - lastHeard_ > settings_.silenceLimit) {
        failure_ = Result::TimedOut;
    }
}

void Link::decode(std::string_view bytes) {
    decoder_.feed(bytes);
    try {
        while (std::optional<wire::Reply> reply = decoder_.nextReply()) {
            // Heartbeats carry token 0 and `awaitReplies` counts from 1. If pong 3 and then pong 0
            // arrive, the maximum keeps 3, so the wait for 3 still ends.
            if (const auto* pong = std::get_if<wire::Pong>(&*reply))
                lastPong_ = {std::max(lastPong_.token, pong->token), pong->accepted};
            else if (const auto* challenge = std::get_if<wire::Challenge>(&*reply))
                introduce(*challenge);
            else
                replies_.push_back(std::move(*reply));
        }
    } catch (const wire::FormatError&) {
        // Replies decoded before the bad frame stay queued.
        failure_ = Result::Malformed;
    }
}

void Link::introduce(const wire::Challenge& challenge) {
    if (std::exchange(introduced_, true))
        return;
    if (hello_.account != 0)
        hello_.proof = wire::proofOf(key_, challenge.nonce);
    // Inserted at the front, since frames may have been queued while the link was connecting.
    unsent_.insert(0, wire::encodeRequest(hello_));
    flush();
}

void Link::awaitReplies() {
    {
        // The lock ends with this block, as `send` takes the same mutex and would otherwise
        // deadlock.
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return phase_ != Phase::Connecting; });
    }
    send(wire::encodeRequest(wire::Ping{++lastToken_}));
    for (poll(); !failure_ && lastPong_.token < lastToken_; poll())
        socket_->awaitReadable(WAIT_SLICE);
}

void Link::hangUp() {
    keeper_.request_stop();
    // With the keeper gone, `flush` needs no lock. A second call would throw, as the thread can be
    // joined just once.
    keeper_.join();
    flush();
    socket_->endWriting();
}

wire::Reply Link::takeReply() {
    wire::Reply reply = std::move(replies_.front());
    replies_.pop_front();
    return reply;
}

} // namespace rooms
