#pragma once

// Serves a game server over HTTP or HTTPS, from construction to destruction, on threads of its own.
// One thread reads every request and writes every answer without blocking, so a slow or silent client holds up nobody:
// each request must arrive whole within a deadline and within bounds on its lines, its head and its body. Only whole
// requests go to the threads that answer them. A connection stays open for the client's next request until the
// deadline, or until its room is needed.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace server {

class GameServer;

class HttpFront {
public:
    static constexpr const char* PATH = "/peticion.php";

    struct Options {
        /// The address or host name to listen on.
        std::string host = "127.0.0.1";
        /// 0 picks a free port.
        std::uint16_t port = 0;
        /// PEM files; naming them turns HTTPS on.
        std::string certificateFile;
        std::string keyFile;
        /// How many requests are answered at a time; the others wait. Two are enough for one game.
        unsigned threads = 2;
        /// For a client to send its whole request, from the moment it connects or has had its last answer.
        std::chrono::milliseconds requestDeadline{10'000};
        /// At this many connections, one that holds nothing under way is closed to make room, of the origin that
        /// holds the most. 0 sets it from the number of files that the process may open.
        std::size_t mostConnections = 0;
        /// Of those, from one address or IPv6 /64. 0 makes it a 32nd of them, and at least 4.
        std::size_t mostPerOrigin = 0;
    };

    /// Listens on a free loopback port. The game server must outlive the front.
    explicit HttpFront(GameServer& game);
    /// Throws `std::runtime_error`, with a line fit to show, when it cannot listen.
    HttpFront(GameServer& game, const Options& options);
    /// Answers the requests that are under way first.
    ~HttpFront();

    std::uint16_t port() const;
    /// The address that clients post to.
    std::string url() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace server
