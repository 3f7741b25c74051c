/*
 * Wraps an asio socket so that connecting can be interrupted and later reads and writes return at
 * once. `connect` resolves the host, runs the asio context until success, deadline or stop, and
 * then switches the socket to non-blocking mode. After that the context is no longer used:
 * `write`, `read` and `awaitReadable` work on the socket directly.
 */
#include "rooms/Socket.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <poll.h>

#include <future>
#include <thread>
#include <vector>

namespace rooms {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Endpoints = std::vector<tcp::endpoint>;

constexpr std::size_t READ_SIZE = 32 * 1024;
constexpr std::chrono::milliseconds STOP_CHECK_INTERVAL{10};

// May outlive the caller, so it uses a context of its own and touches nothing shared. A failed
// lookup gives an empty list.
Endpoints askResolver(const std::string& host, std::uint16_t port) {
    asio::io_context context;
    asio::error_code error;
    const auto found = tcp::resolver(context).resolve(host, std::to_string(port), error);
    return {found.begin(), found.end()};
}

Endpoints lookUp(const std::string& host, std::uint16_t port, Clock::time_point deadline, const std::stop_token& stop) {
    asio::error_code notNumeric;
    const asio::ip::address address = asio::ip::make_address(host, notNumeric);
    if (!notNumeric)
        return {tcp::endpoint(address, port)};

    // The system's resolver cannot be interrupted, so it gets a thread that nobody has to wait for.
    std::packaged_task task(askResolver);
    // Taken before the task moves into the thread. Unlike a future from `std::async`, this one
    // does not block when dropped, so giving up returns at once.
    std::future<Endpoints> answer = task.get_future();
    std::thread(std::move(task), host, port).detach();
    while (answer.wait_for(STOP_CHECK_INTERVAL) != std::future_status::ready) {
        if (stop.stop_requested() || Clock::now() > deadline)
            return {};
    }
    return answer.get();
}

} // namespace

struct Socket::Impl {
    asio::io_context context{1};
    // Declared after the context, so it is destroyed first, as asio requires.
    tcp::socket socket{context};
    std::vector<char> received = std::vector<char>(READ_SIZE);
};

Socket::Socket() : impl_(std::make_unique<Impl>()) {}

Socket::~Socket() = default;

bool Socket::connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
                     const std::stop_token& stop) try {
    // One deadline covers both steps: with a timeout of 8000 ms, a lookup of 3000 ms leaves 5000
    // ms for connecting.
    const Clock::time_point deadline = Clock::now() + timeout;
    // Registered before the lookup. A stop during it, or even before it, leaves the context
    // stopped, and `run_until` then returns at once.
    const std::stop_callback interrupt(stop, [this] { impl_->context.stop(); });
    // The context never runs again, so a handler that is still waiting afterwards is destroyed without being called.
    bool connected = false;
    // An empty list of endpoints completes with an error, so a failed lookup ends as not
    // connected.
    asio::async_connect(impl_->socket, lookUp(host, port, deadline, stop),
                        [&](const asio::error_code& error, const tcp::endpoint&) { connected = !error; });
    impl_->context.run_until(deadline);
    if (connected) {
        impl_->socket.non_blocking(true);
        // Small frames go out at once instead of being held back to be merged.
        impl_->socket.set_option(tcp::no_delay(true));
    }
    return connected;
} catch (const std::system_error&) {
    return false;
}

std::size_t Socket::write(std::string_view bytes) {
    asio::error_code error;
    const std::size_t written = impl_->socket.write_some(asio::buffer(bytes), error);
    // A full send buffer gives 0, so the caller keeps its bytes. Other errors claim all of them,
    // which empties the caller's queue.
    return error && error != asio::error::would_block ? bytes.size() : written;
}

std::optional<std::string_view> Socket::read() {
    asio::error_code error;
    const std::size_t count = impl_->socket.read_some(asio::buffer(impl_->received), error);
    // The end of the stream is an error to asio too. `would_block` comes with a count of 0 and
    // gives an empty view.
    if (error && error != asio::error::would_block)
        return std::nullopt;
    return std::string_view(impl_->received.data(), count);
}

void Socket::awaitReadable(std::chrono::milliseconds timeout) {
    // The outcome is not looked at: the end of the stream also wakes the wait, and the next `read`
    // tells the cases apart.
    pollfd watched{.fd = impl_->socket.native_handle(), .events = POLLIN};
    ::poll(&watched, 1, static_cast<int>(timeout.count()));
}

void Socket::endWriting() {
    asio::error_code alreadyEnded;
    // Closes the sending half only, so what the other side still says can be read.
    impl_->socket.shutdown(tcp::socket::shutdown_send, alreadyEnded);
}

} // namespace rooms
