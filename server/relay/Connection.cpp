#include "server/relay/Connection.h"

#include "server/relay/Switchboard.h"

#include <asio/post.hpp>

namespace server::relay {
namespace {

using asio::ip::tcp;

constexpr std::size_t READ_SIZE = 4 * 1024;

} // namespace

Connection::Connection(tcp::socket socket, std::string origin, Switchboard& switchboard, Links& links)
    : socket_(std::move(socket)), switchboard_(switchboard), links_(links), received_(READ_SIZE) {
    address = std::move(origin);
    asio::error_code error;
    socket_.set_option(tcp::no_delay(true), error);
    socket_.non_blocking(true, error);
    if (error)
        socket_.close(error);
}

Connection::~Connection() {
    close();
}

// A link that has not said hello yet, or is in no room, is most often a player on its way to a room: were it to make
// way for anyone, a flood from hosts that hold more would push out every newcomer before its hello or its room.
Standing Connection::standing() const {
    if (!appVersion)
        return {Yield::Readily, 0};
    if (!room)
        return {Yield::Readily, 1};
    return {Yield::ToSmaller, account == 0 ? 0 : 1};
}

void Connection::start() {
    if (!socket_.is_open())
        return;
    switchboard_.open(*this);
    read();
}

void Connection::closeIfIdle(Time silent, Time idle) {
    // A hello waiting for its proof holds back the heartbeats behind it.
    if (proving_)
        return;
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
                                if (!proving_)
                                    read();
                            });
}

void Connection::serve(std::string_view bytes) try {
    decoder_.feed(bytes);
    while (socket_.is_open() && !proving_) {
        const std::optional<wire::Request> request = decoder_.nextRequest();
        if (!request)
            break;
        lastRequest_ = Clock::now();
        if (const wire::Hello* hello = links_.prove ? switchboard_.awaitsProof(*this, *request) : nullptr) {
            prove(*hello);
            break;
        }
        const bool wasInRoom = room != nullptr;
        switchboard_.serve(*this, *request, lastRequest_);
        if (wasInRoom && !room)
            inLobbySince_ = lastRequest_;
    }
} catch (const wire::FormatError&) {
    expel(Result::Malformed);
}

void Connection::prove(const wire::Hello& hello) {
    proving_ = true;
    // The prover's copy of the link is handed over with the verdict, so that the relay's thread, which runs the
    // verdict, holds the last one even when the link was closed meanwhile.
    links_.prove(address, hello, nonce, [self = shared_from_this(), hello](std::optional<std::string> name) mutable {
        const auto home = self->socket_.get_executor();
        asio::post(home, [self = std::move(self), hello, name = std::move(name)] { self->proven(hello, name); });
    });
}

void Connection::proven(const wire::Hello& hello, const std::optional<std::string>& accountName) {
    proving_ = false;
    if (!socket_.is_open())
        return;
    lastRequest_ = Clock::now();
    switchboard_.welcome(*this, hello, accountName);
    // What came behind the hello.
    serve({});
    read();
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
