#pragma once

// One connection to the HTTP front, which carries requests and their answers one after another, each within its
// deadline.

#include "server/Pool.h"

#include <asio/any_io_executor.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace server::http {

class Exchange;

/// What all exchanges share.
struct Service {
    /// Turns a request's body into its answer, on a thread of the pool. The second text says where it came from.
    std::function<std::string(std::string_view body, std::string_view from)> answer;
    asio::thread_pool& pool;
    /// For the whole request, from the moment the client connects or its last answer has gone out. A connection kept
    /// between requests is closed when its next one has not arrived whole by then.
    std::chrono::milliseconds requestDeadline;
    /// Set when the front closes: an answer under way is the connection's last.
    bool closing = false;
    /// The bytes of the answers that connections hold and have yet to write.
    std::size_t answerBytes = 0;
    /// Makes room for an answer of that many bytes before the connection holds it.
    std::function<void(const Exchange& holder, std::size_t bytes)> makeRoomForAnswer;
};

enum class Stage {
    /// Its first request has yet to arrive whole, TLS handshake included.
    Opening,
    /// Its last answer has gone out, and it waits for the next request.
    Kept,
    /// A request has arrived whole and waits for a thread to answer it.
    Queued,
    /// A request is being answered.
    Busy,
    /// Its answer is going out.
    Answering,
    /// Its answer has gone nowhere for a while: its client does not read it.
    Stalled,
    /// Its last answer has gone out, and it waits for its client to hang up.
    Closing,
    Closed,
};

/// What the front sees of an exchange, whatever its stream.
class Exchange {
public:
    virtual ~Exchange() = default;
    /// Once, when the front has room for it.
    virtual void start() = 0;
    virtual Stage stage() const = 0;
    virtual void close() = 0;
    /// The bytes of its answer that it holds and has yet to write.
    virtual std::size_t heldAnswer() const = 0;
    virtual const std::string& origin() const = 0;

    bool isOpen() const { return stage() != Stage::Closed; }
    void makeWay() { close(); }
    /// How readily it makes way for another connection: a request that waits for a thread, or an answer that goes out,
    /// only for an origin that holds fewer; one that is being answered never.
    Standing standing() const;
};

/// Over a plain socket or TLS. Keeps itself alive until it is over.
template <typename Stream>
class StreamExchange final : public Exchange, public std::enable_shared_from_this<StreamExchange<Stream>> {
public:
    StreamExchange(Stream stream, std::string from, Service& service);

    void start() override;
    Stage stage() const override;
    void close() override;
    std::size_t heldAnswer() const override { return response_.size() - sent_; }
    const std::string& origin() const override { return from_; }

private:
    void readHead();
    void readBody();
    void handle();
    void respond(int status, std::string_view body = "", bool keep = false);
    /// Writes what is left of the answer; each write that takes some of it gives the client a new deadline.
    void write(bool keep);
    void forgetAnswer();
    void awaitNext();
    void finish();
    void drain();
    /// Replaces the deadline under way, if any.
    void armDeadline(std::chrono::steady_clock::duration span);
    void disarmDeadline();

    Stream stream_;
    const std::string from_;
    Service& service_;
    asio::steady_timer deadline_;
    /// Tells the deadline under way from those replaced or disarmed since.
    std::uint64_t deadlinesArmed_ = 0;
    Stage stage_ = Stage::Opening;
    /// Whether the client lets the connection stay open after the answer.
    bool keep_ = false;
    std::string received_;
    std::string body_;
    std::size_t bodyLeft_ = 0;
    std::size_t dropped_ = 0;
    std::string response_;
    /// Of the response, counted in the service's answer bytes until it is forgotten.
    std::size_t sent_ = 0;
    bool writing_ = false;
    /// Set by the thread that answers, and by the connection's own when it is closed.
    std::atomic<bool> taken_ = false;
    std::atomic<bool> cutOff_ = false;
    std::chrono::steady_clock::time_point lastWrite_;
    std::array<char, 16 << 10> scratch_{};
};

} // namespace server::http
