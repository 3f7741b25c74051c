#pragma once

// One connection to the HTTP front, which carries one request and its answer, each within its deadline.

#include <asio/any_io_executor.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace server::http {

/// What all exchanges share.
struct Service {
    /// Turns a request's body into its answer, on a thread of the pool. The second text says where it came from.
    std::function<std::string(std::string_view body, std::string_view from)> answer;
    asio::thread_pool& pool;
    /// For the whole request, from the moment the client connects.
    std::chrono::milliseconds requestDeadline;
};

/// What the front sees of an exchange, whatever its stream.
class Exchange {
public:
    virtual ~Exchange() = default;
    /// Whether nothing of it is under way: its request has yet to arrive whole, or its answer has gone out.
    virtual bool idle() const = 0;
    virtual void close() = 0;
};

/// Over a plain socket or TLS. Keeps itself alive until it is over.
template <typename Stream>
class StreamExchange final : public Exchange, public std::enable_shared_from_this<StreamExchange<Stream>> {
public:
    StreamExchange(Stream stream, std::string from, const Service& service);

    void start();
    bool idle() const override { return awaiting_ || answered_; }
    void close() override;

private:
    void readHead();
    void readBody();
    void handle();
    void respond(int status, std::string_view body = "");
    void finish();
    void drain();
    void armDeadline(std::chrono::steady_clock::duration span);

    Stream stream_;
    const std::string from_;
    const Service& service_;
    asio::steady_timer deadline_;
    bool awaiting_ = true;
    bool answered_ = false;
    std::string received_;
    std::string body_;
    std::size_t bodyLeft_ = 0;
    std::size_t dropped_ = 0;
    std::string response_;
    std::array<char, 16 << 10> scratch_{};
};

} // namespace server::http
