#include "server/relay/Connection.h"

#include "server/relay/Switchboard.h"

namespace server::relay {
namespace {

using asio::ip::tcp;

constexpr std::size_t READ_SIZE = 4 * 1024;
/// A client that leaves this many bytes unread is not reading at all.
constexpr std::size_t MAX_BACKLOG = 2 * wire::MAX_REPLY_SIZE;

} // namespace

Connection::Connection(tcp::socket socket, Switchboard& switchboard)
    : socket_(std::move(socket)), switchboard_(switchboard), received_(READ_SIZE) {}

void Connection::start() {
    asio::error_code error;
    socket_.set_option(tcp::no_delay(true), error);
    socket_.non_blocking(true, error);
    if (!error)
        read();
}

void Connection::closeIfSilentSince(Time time) {
    if (lastRequest_ < time)
        close();
}

// However a connection ends, it is this loop that notices, so the rules are never entered from within themselves.
void Connection::read() {
    socket_.async_read_some(asio::buffer(received_),
                            [this, self = shared_from_this()](const asio::error_code& error, std::size_t count) {
                                if (error) {
                                    switchboard_.drop(*this, Clock::now());
                                    return close();
                                }
                                serve({received_.data(), count});
                                read();
                            });
}

void Connection::serve(std::string_view bytes) try {
    decoder_.feed(bytes);
    while (socket_.is_open()) {
        const std::optional<wire::Request> request = decoder_.nextRequest();
        if (!request)
            break;
        lastRequest_ = Clock::now();
        switchboard_.serve(*this, *request, lastRequest_);
    }
} catch (const wire::FormatError&) {
    expel(Result::Malformed);
}

void Connection::send(const wire::Reply& reply) {
    const bool waiting = !backlog_.empty();
    backlog_ += wire::encodeReply(reply);
    if (!waiting)
        flush();
    else if (backlog_.size() > MAX_BACKLOG)
        close();
}

void Connection::flush() {
    asio::error_code error;
    backlog_.erase(0, socket_.write_some(asio::buffer(backlog_), error));
    // The socket stays open after a failed write: the client's last requests may still be waiting to be read.
    if (error && error != asio::error::would_block)
        backlog_.clear();
    if (!backlog_.empty())
        socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](const auto&) { self->flush(); });
}

void Connection::close() {
    asio::error_code alreadyClosed;
    socket_.close(alreadyClosed);
}

} // namespace server::relay
