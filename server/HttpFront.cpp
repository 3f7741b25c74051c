/*
 * Accepts connections on one network thread and has the game server answer their requests on a
 * pool of worker threads. The accept loop wraps a socket in an exchange, plain or TLS, and starts
 * it if the connection pool admits it under the limits in all and per origin. Once the network
 * thread runs, only it touches the acceptor and the pause timer, so they need no lock; the
 * destructor posts its shutdown there for the same reason.
 */
#include "server/HttpFront.h"

#include "server/FileLimit.h"
#include "server/GameServer.h"
#include "server/Origin.h"
#include "server/Pool.h"
#include "server/http/AnswerMemory.h"
#include "server/http/Exchange.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl/context.hpp>
#include <asio/ssl/stream.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <thread>

namespace server {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;
using Secure = asio::ssl::stream<tcp::socket>;

/// After a failed accept, most likely for want of descriptors.
constexpr auto ACCEPT_PAUSE = 100ms;
/// What the answers that connections have yet to write may keep in all (`http::makeRoomForAnswer`).
constexpr std::size_t ANSWER_MEMORY = std::size_t{16} << 20;

/// Connections are served at once however slow they are, up to a share of the files that the process may open.
std::size_t mostConnections(std::size_t chosen) {
    return chosen != 0 ? chosen : shareFiles(fileLimit()).connections;
}

// With 640 connections in all and 0 chosen, one origin may hold 20; with 64 in all the floor of 4
// applies, not 2.
std::size_t mostPerOrigin(std::size_t chosen, std::size_t inAll) {
    return chosen != 0 ? chosen : connectionsFromOneOrigin(inAll);
}

// Naming only one of the two files still asks for HTTPS and ends in the exception, so half a
// configuration never falls back to plain HTTP.
std::optional<asio::ssl::context> makeTls(const HttpFront::Options& options) {
    if (options.certificateFile.empty() && options.keyFile.empty())
        return std::nullopt;
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_tlsv1 |
                    asio::ssl::context::no_tlsv1_1);
    asio::error_code error;
    tls.use_certificate_chain_file(options.certificateFile, error);
    if (!error)
        tls.use_private_key_file(options.keyFile, asio::ssl::context::pem, error);
    // Also refuses a key that does not belong to the certificate, at the start rather than in a
    // client's handshake.
    if (error || SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw std::runtime_error(
            fmt::format("cannot use the certificate {} with the key {}", options.certificateFile, options.keyFile));
    return tls;
}

// Listens only on the first address that the host resolves to. The handler around the whole body
// turns a failure to resolve, bind or listen into one line.
tcp::acceptor listenOn(asio::io_context& context, const HttpFront::Options& options) try {
    const tcp::endpoint where =
        tcp::resolver(context).resolve(options.host, std::to_string(options.port)).begin()->endpoint();
    tcp::acceptor acceptor(context, where.protocol());
    // Must come before the bind. On POSIX systems it lets a restarted server take its port while
    // old connections linger in TIME_WAIT.
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(where);
    acceptor.listen(asio::socket_base::max_listen_connections);
    return acceptor;
} catch (const std::system_error&) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
}

} // namespace

class HttpFront::Impl {
public:
    Impl(GameServer& game, const Options& options)
        : tls_(makeTls(options)), acceptor_(listenOn(context_, options)),
          pool_(std::max(1U, options.threads)), service_{[&game](std::string_view body, std::string_view from) {
                                                             return game.handle(body, from);
                                                         },
                                                         pool_, options.requestDeadline},
          connections_(mostConnections(options.mostConnections),
                       mostPerOrigin(options.mostPerOrigin, mostConnections(options.mostConnections))) {
        service_.makeRoomForAnswer = [this](const http::Exchange& holder, std::size_t bytes) {
            http::makeRoomForAnswer(connections_, service_.answerBytes, holder, bytes, ANSWER_MEMORY);
        };
        // Asked of the socket, since with port 0 the system has picked the number.
        port = acceptor_.local_endpoint().port();
        const bool bracketed = options.host.find(':') != std::string::npos;
        url = fmt::format("{}://{}:{}{}", tls_ ? "https" : "http", bracketed ? '[' + options.host + ']' : options.host,
                          port, PATH);
        // Queued before the thread starts, because `run` returns as soon as the context has no
        // work.
        accept();
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Impl() {
        asio::post(context_, [this] {
            asio::error_code ignored;
            acceptor_.close(ignored);
            pause_.cancel();
            service_.closing = true;
            // A connection whose request is queued, being worked on or being answered is spared;
            // the others would hold up the join below until their deadlines.
            connections_.forEach([](http::Exchange& exchange) {
                if (const http::Stage stage = exchange.stage();
                    stage != http::Stage::Queued && stage != http::Stage::Busy && stage != http::Stage::Answering)
                    exchange.close();
            });
        });
        // Runs until every answer under way has gone out.
        thread_.join();
        pool_.join();
    }

    // This and the URL are written before the constructor ends and never again, so any thread may
    // read them.
    std::uint16_t port = 0;
    std::string url;

private:
    void accept() {
        acceptor_.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            // A connection taken just before the front closed may still arrive after it.
            if (error == asio::error::operation_aborted || !acceptor_.is_open())
                return;
            // Trying again at once would probably fail again and keep the only network thread
            // spinning.
            if (error) {
                pause_.expires_after(ACCEPT_PAUSE);
                pause_.async_wait([this](const asio::error_code& cancelled) {
                    // If the timer had already run out when the destructor cancelled it, `accept`
                    // runs on a closed acceptor and its handler stops there.
                    if (!cancelled)
                        accept();
                });
                return;
            }
            admit(std::move(socket));
            accept();
        });
    }

    void admit(tcp::socket socket) {
        asio::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        // Fails when the client has already gone; returning then drops the socket, which closes
        // it.
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error)
            return;
        const std::string from = originOf(peer.address());
        std::shared_ptr<http::Exchange> exchange;
        if (tls_)
            exchange = std::make_shared<http::StreamExchange<Secure>>(Secure(std::move(socket), *tls_), from, service_);
        else
            exchange = std::make_shared<http::StreamExchange<tcp::socket>>(std::move(socket), from, service_);
        // Refused, it closes as it goes.
        if (connections_.admit(exchange, from))
            exchange->start();
    }

    // Declared first because the acceptor, the timer and the connections' sockets are built on it,
    // and so it is destroyed last.
    asio::io_context context_{1};
    std::optional<asio::ssl::context> tls_;
    tcp::acceptor acceptor_;
    asio::steady_timer pause_{context_};
    asio::thread_pool pool_;
    http::Service service_;
    /// Each is owned by what it waits for.
    Pool<http::Exchange> connections_;
    std::thread thread_;
};

HttpFront::HttpFront(GameServer& game) : HttpFront(game, Options{}) {}

HttpFront::HttpFront(GameServer& game, const Options& options) : impl_(std::make_unique<Impl>(game, options)) {}

HttpFront::~HttpFront() = default;

std::uint16_t HttpFront::port() const {
    return impl_->port;
}

std::string HttpFront::url() const {
    return impl_->url;
}

} // namespace server
