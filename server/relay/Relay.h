#pragma once

// The room relay: seats players in rooms for two and passes their events on. It serves from construction to
// destruction, on a thread of its own.

#include "server/relay/Accounts.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace server {

class Seating;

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
        /// A client that enters no room for this long is dropped.
        std::chrono::milliseconds lobbyLimit{std::chrono::minutes(2)};
        /// Proves the accounts of the links, on a thread of the relay's own. Without it, every link is nobody's.
        IdentifyAccount identify;
        /// Told who sits with whom; may be null.
        Seating* seating = nullptr;
        /// Links at once: from one address (an IPv6 host by its /64), and in all; when all are taken, the address that
        /// holds the most makes room for a newcomer. 0 sets them from the number of files that the process may open.
        std::size_t linksPerAddress = 0;
        std::size_t maxLinks = 0;
        /// Rooms that the links of one address may have created and that still exist.
        std::size_t roomsPerAddress = 64;
        /// The bytes that all rooms together may keep, and those that all links may leave unwritten.
        std::size_t roomMemory = std::size_t{256} << 20;
        std::size_t backlogMemory = std::size_t{128} << 20;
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
