/*
 * Relays bytes both ways between each accepted client and a connection of its own to the relay,
 * all on one background thread. While cutting is on, each read may be the link's last: part of it
 * is passed on and the client's side is closed.
 */
#pragma once

// Passes TCP connections on to the relay and, once told to, cuts them in the middle of whatever is passing.

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <array>
#include <atomic>
#include <random>
#include <thread>

namespace rooms {

class CuttingProxy {
public:
    // Accepting starts before the thread does, since run() returns at once when it has no work.
    CuttingProxy(std::uint16_t relayPort, unsigned seed) : relay_(LOOPBACK, relayPort), random_(seed) {
        accept();
        thread_ = std::jthread([this] { context_.run(); });
    }
    ~CuttingProxy() { context_.stop(); }

    std::uint16_t port() const { return port_; }
    void setCutting(bool cutting) { cutting_ = cutting; }
    int cuts() const { return cuts_; }

private:
    using tcp = asio::ip::tcp;
    static inline const asio::ip::address LOOPBACK = asio::ip::address_v4::loopback();
    static constexpr unsigned READS_PER_CUT = 8;

    struct Pair {
        tcp::socket client;
        tcp::socket relay;
    };

    void accept() {
        acceptor_.async_accept([this](const asio::error_code&, tcp::socket client) {
            // Handlers keep references to the pair, so it lives on the heap, where growth of the
            // vector does not move it.
            Pair& pair = *pairs_.emplace_back(std::make_unique<Pair>(Pair{std::move(client), tcp::socket(context_)}));
            pair.relay.connect(relay_);
            for (tcp::socket* socket : {&pair.client, &pair.relay})
                socket->set_option(tcp::no_delay(true));
            forward(pair, pair.client, pair.relay);
            forward(pair, pair.relay, pair.client);
            accept();
        });
    }

    void forward(Pair& pair, tcp::socket& from, tcp::socket& to) {
        const auto bytes = std::make_shared<std::array<char, 4096>>();
        // The captured pointer keeps the buffer alive until the read ends.
        from.async_read_some(asio::buffer(*bytes), [&, bytes](asio::error_code error, std::size_t count) {
            if (error)
                return pair.client.close();
            const bool cut = cutting_ && random_() % READS_PER_CUT == 0;
            // A cut after reading 100 bytes passes on 0 to 100 of them.
            asio::write(to, asio::buffer(*bytes, cut ? random_() % (count + 1) : count), error);
            if (!cut)
                return forward(pair, from, to);
            ++cuts_;
            pair.client.close();
            // Half of the time the relay is left believing in the link.
            if (random_() % 2 == 0)
                pair.relay.close();
        });
    }

    asio::io_context context_;
    tcp::acceptor acceptor_{context_, {LOOPBACK, 0}};
    const std::uint16_t port_ = acceptor_.local_endpoint().port();
    const tcp::endpoint relay_;
    std::vector<std::unique_ptr<Pair>> pairs_;
    std::mt19937 random_;
    // Atomic because the owner's thread shares these two with the proxy's.
    std::atomic<bool> cutting_ = false;
    std::atomic<int> cuts_ = 0;
    // Declared last, so it is destroyed and joined first, before the sockets and context it uses.
    std::jthread thread_;
};

} // namespace rooms
