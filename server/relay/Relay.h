#pragma once

// The room relay: seats players in rooms for two and passes their events on. It serves from construction to
// destruction, on a thread of its own.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace server {

class Relay {
public:
    /// Where a game looks for the relay of a server unless told otherwise.
    static constexpr std::uint16_t USUAL_PORT = 8471;

    struct Options {
        /// The address or host name to listen on.
        std::string host = "127.0.0.1";
        /// 0 picks a free port.
        std::uint16_t port = 0;
        /// Clients of any other application are turned away.
        std::string appId = gameAppId();
        /// A client that says nothing for this long is dropped.
        std::chrono::milliseconds silenceLimit{8000};
    };

    /// Listens on a free loopback port.
    Relay();
    /// Throws `std::runtime_error`, with a line fit to show, when it cannot listen.
    explicit Relay(const Options& options);
    ~Relay();

    std::uint16_t port() const;

    /// The application identifier that the game was built with.
    static std::string gameAppId();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace server
