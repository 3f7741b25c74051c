#include "server/relay/Relay.h"

#include "rooms/wire/Codec.h"
#include "server/FileLimit.h"
#include "server/Origin.h"
#include "server/relay/Connection.h"
#include "server/relay/Prover.h"
#include "server/relay/Switchboard.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/core.h>

#include <thread>

namespace server {
namespace {

namespace wire = rooms::wire;
using asio::ip::tcp;

/// How often silent clients, expired seats and expired rooms are looked for.
constexpr std::chrono::milliseconds SWEEP_INTERVAL{500};

tcp::acceptor listenOn(asio::io_context& context, const std::string& host, std::uint16_t port) try {
    return {context, tcp::resolver(context).resolve(host, std::to_string(port)).begin()->endpoint()};
} catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("The relay cannot listen on {}:{}: {}", host, port, error.code().message()));
}

/// Links are held at once up to a share of the files that the process may open.
std::size_t mostLinks(std::size_t chosen) {
    return chosen != 0 ? chosen : shareFiles(fileLimit()).links;
}

std::size_t mostPerOrigin(std::size_t chosen, std::size_t inAll) {
    return chosen != 0 ? chosen : linksFromOneOrigin(inAll);
}

} // namespace

class Relay::Impl {
public:
    explicit Impl(const Options& options)
        : options_(options), switchboard_({.appId = options.appId,
                                           .identify = options.identify,
                                           .seating = options.seating,
                                           .memoryLimit = options.roomMemory,
                                           .roomsPerAddress = options.roomsPerAddress}),
          links_{relay::Budget(options.backlogMemory)}, acceptor_(listenOn(context_, options.host, options.port)),
          port_(acceptor_.local_endpoint().port()) {
        if (options.identify) {
            prover_.emplace(options.identify);
            links_.prove = [this](const std::string& origin, const wire::Hello& hello, const std::string& nonce,
                                  relay::Prover::Verdict verdict) {
                prover_->prove(origin, hello, nonce, std::move(verdict));
            };
        }
        sweep();
        thread_ = std::jthread([this] { context_.run(); });
    }

    ~Impl() { context_.stop(); }

    std::uint16_t port() const { return port_; }

private:
    void accept() {
        accepting_ = true;
        acceptor_.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            // Out of descriptors, most likely. Trying again at once would spin, so that is left to the next sweep.
            if (error) {
                accepting_ = false;
                return;
            }
            admit(std::move(socket));
            accept();
        });
    }

    // A newcomer that is turned away is turned away at once, so that one host cannot hold every descriptor of the
    // process.
    void admit(tcp::socket socket) {
        asio::error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error)
            return;
        std::string origin = originOf(peer.address());
        const auto connection = std::make_shared<relay::Connection>(std::move(socket), origin, switchboard_, links_);
        if (!connections_.admit(connection, origin))
            return connection->expel(rooms::Result::TooManyLinks);
        connection->start();
    }

    void sweep() {
        const relay::Time now = relay::Clock::now();
        connections_.forEach([&](relay::Connection& connection) {
            connection.closeIfIdle(now - options_.silenceLimit, now - options_.lobbyLimit);
        });
        switchboard_.expire(now);
        if (!accepting_)
            accept();

        sweepTimer_.expires_after(SWEEP_INTERVAL);
        sweepTimer_.async_wait([this](const asio::error_code&) { sweep(); });
    }

    const Options options_;
    relay::Switchboard switchboard_;
    relay::Links links_;
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    const std::uint16_t port_;
    bool accepting_ = false;
    asio::steady_timer sweepTimer_{context_};
    /// Each is owned by its pending read, or by the proof of its hello.
    Pool<relay::Connection> connections_{mostLinks(options_.maxLinks),
                                         mostPerOrigin(options_.linksPerAddress, mostLinks(options_.maxLinks))};
    std::optional<relay::Prover> prover_;
    std::jthread thread_;
};

Relay::Relay() : Relay(Options{}) {}

Relay::Relay(const Options& options) : impl_(std::make_unique<Impl>(options)) {}

Relay::~Relay() = default;

std::uint16_t Relay::port() const {
    return impl_->port();
}

std::string Relay::gameAppId() {
    return KWIZENDOR_APP_ID;
}

} // namespace server
