#include "server/relay/Connection.h"

#include "server/relay/Switchboard.h"

namespace server::relay {
namespace {

using asio::ip::tcp;

constexpr std::size_t READ_SIZE = 4 * 1024;

} // namespace

Connection::Connection(tcp::socket socket, std::string peerAddress, Switchboard& switchboard, Links& links)
    : socket_(std::move(socket)), switchboard_(switchboard), links_(links), received_(READ_SIZE) {
    address = std::move(peerAddress);
    ++links_.byAddress[address];
}

Connection::~Connection() {
    forgetBacklog(backlog_.size());
    if (--links_.byAddress[address] == 0)
        links_.byAddress.erase(address);
}

void Connection::start() {
    asio::error_code error;
    socket_.set_option(tcp::no_delay(true), error);
    socket_.non_blocking(true, error);
    if (error)
        return;
    switchboard_.open(*this);
    read();
}

void Connection::closeIfIdle(Time silent, Time idle) {
    if (lastRequest_ < silent)
        close();
    else if (!room && inLobbySince_ < idle)
        expel(Result::Idle);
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
        const bool wasInRoom = room != nullptr;
        switchboard_.serve(*this, *request, lastRequest_);
        if (wasInRoom && !room)
            inLobbySince_ = lastRequest_;
    }
} catch (const wire::FormatError&) {
    expel(Result::Malformed);
}

void Connection::send(const wire::Reply& reply) {
    if (!socket_.is_open())
        return;
    const std::string frame = wire::encodeReply(reply);
    if (backlog_.size() + frame.size() > MAX_BACKLOG || !links_.backlogs.take(frame.size()))
        return close();
    const bool waiting = !backlog_.empty();
    backlog_ += frame;
    if (!waiting)
        flush();
}

void Connection::flush() {
    asio::error_code error;
    forgetBacklog(socket_.write_some(asio::buffer(backlog_), error));
    // The socket stays open after a failed write: the client's last requests may still be waiting to be read.
    if (error && error != asio::error::would_block)
        forgetBacklog(backlog_.size());
    if (!backlog_.empty())
        socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](const auto&) { self->flush(); });
}

void Connection::forgetBacklog(std::size_t count) {
    backlog_.erase(0, count);
    links_.backlogs.give(count);
}

void Connection::close() {
    asio::error_code alreadyClosed;
    socket_.close(alreadyClosed);
    forgetBacklog(backlog_.size());
}

} // namespace server::relay
