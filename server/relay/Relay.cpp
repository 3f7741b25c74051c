#include "server/relay/Relay.h"

#include "server/relay/Connection.h"
#include "server/relay/Switchboard.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/core.h>

#include <thread>

namespace server {
namespace {

using asio::ip::tcp;

/// How often silent clients, expired seats and expired rooms are looked for.
constexpr std::chrono::milliseconds SWEEP_INTERVAL{500};

tcp::acceptor listenOn(asio::io_context& context, const std::string& host, std::uint16_t port) try {
    return {context, tcp::resolver(context).resolve(host, std::to_string(port)).begin()->endpoint()};
} catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("The relay cannot listen on {}:{}: {}", host, port, error.code().message()));
}

} // namespace

class Relay::Impl {
public:
    explicit Impl(const Options& options)
        : silenceLimit_(options.silenceLimit), switchboard_(options.appId),
          acceptor_(listenOn(context_, options.host, options.port)), port_(acceptor_.local_endpoint().port()) {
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
            const auto connection = std::make_shared<relay::Connection>(std::move(socket), switchboard_);
            connections_.push_back(connection);
            connection->start();
            accept();
        });
    }

    void sweep() {
        const relay::Time now = relay::Clock::now();
        std::erase_if(connections_, [](const auto& connection) { return connection.expired(); });
        for (const auto& connection : connections_)
            connection.lock()->closeIfSilentSince(now - silenceLimit_);
        switchboard_.expire(now);
        if (!accepting_)
            accept();

        sweepTimer_.expires_after(SWEEP_INTERVAL);
        sweepTimer_.async_wait([this](const asio::error_code&) { sweep(); });
    }

    const std::chrono::milliseconds silenceLimit_;
    relay::Switchboard switchboard_;
    asio::io_context context_{1};
    tcp::acceptor acceptor_;
    const std::uint16_t port_;
    bool accepting_ = false;
    asio::steady_timer sweepTimer_{context_};
    /// Each is owned by its pending read.
    std::vector<std::weak_ptr<relay::Connection>> connections_;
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
