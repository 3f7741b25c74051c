#pragma once

// One client's socket: cuts its bytes into requests for the switchboard, and writes the replies without blocking.

#include "rooms/wire/Codec.h"
#include "server/relay/Peer.h"

#include <asio/ip/tcp.hpp>

#include <memory>

namespace server::relay {

class Switchboard;

class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, Switchboard& switchboard);

    void start();
    void closeIfSilentSince(Time time);

    void send(const wire::Reply& reply) override;
    void close() override;

private:
    void read();
    void serve(std::string_view bytes);
    void flush();

    asio::ip::tcp::socket socket_;
    Switchboard& switchboard_;
    std::vector<char> received_;
    wire::Decoder decoder_;
    /// Not empty only while waiting for the socket to take more.
    std::string backlog_;
    Time lastRequest_ = Clock::now();
};

} // namespace server::relay
