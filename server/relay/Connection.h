#pragma once

// One client's socket: cuts its bytes into requests for the switchboard, and writes the replies without blocking.

#include "rooms/wire/Codec.h"
#include "server/Pool.h"
#include "server/relay/Budget.h"
#include "server/relay/Peer.h"
#include "server/relay/Prover.h"

#include <asio/ip/tcp.hpp>

#include <memory>

namespace server::relay {

class Switchboard;

/// What the connections share.
struct Links {
    /// The replies that all connections have yet to write.
    Budget backlogs;
    /// Hands a hello on to be proven, with what to do with the verdict, which may be called on another thread; may be
    /// empty.
    std::function<void(const std::string& origin, const wire::Hello& hello, const std::string& nonce,
                       Prover::Verdict verdict)>
        prove;
};

class Connection final : public Peer, public std::enable_shared_from_this<Connection> {
public:
    /// The most that one connection leaves unwritten before it is taken for a client that does not read.
    static constexpr std::size_t MAX_BACKLOG = 1 << 20;

    /// `origin` is where the client comes from.
    Connection(asio::ip::tcp::socket socket, std::string origin, Switchboard& switchboard, Links& links);
    ~Connection() override;

    void start();
    /// Closes the link if the client has said nothing since `silent`, or has been in no room since `idle`.
    void closeIfIdle(Time silent, Time idle);
    bool isOpen() const { return socket_.is_open(); }
    /// How readily the link makes way for another: an unproven one first, then one in no room, each for its own host
    /// or one that holds no more; one seated only for a host that holds fewer.
    Standing standing() const;
    void makeWay() { expel(Result::TooManyLinks); }

    void send(const wire::Reply& reply) override;
    void close() override;

private:
    void read();
    void serve(std::string_view bytes);
    /// Serves nothing more until the prover has answered the hello.
    void prove(const wire::Hello& hello);
    void proven(const wire::Hello& hello, const std::optional<std::string>& accountName);
    void flush();
    void forgetBacklog(std::size_t count);

    asio::ip::tcp::socket socket_;
    Switchboard& switchboard_;
    Links& links_;
    std::vector<char> received_;
    wire::Decoder decoder_;
    /// Not empty only while waiting for the socket to take more.
    std::string backlog_;
    bool proving_ = false;
    Time lastRequest_ = Clock::now();
    /// When the client was last seen out of a room.
    Time inLobbySince_ = Clock::now();
};

} // namespace server::relay
