#pragma once

// Clients that misuse the game server's HTTP port on this machine, for the tests and the benchmark of its defences.

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// A plain TCP connection to 127.0.0.1.
class RawSocket {
public:
    /// Throws when nothing listens there. Any address of 127.0.0.0/8 may be the one it comes from.
    explicit RawSocket(int port, const std::string& from = "127.0.0.1");
    RawSocket(RawSocket&& other) noexcept;
    RawSocket& operator=(RawSocket&& other) noexcept;
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;
    ~RawSocket();

    /// Waits at most that long for the kernel to take the bytes. False once the server has hung up.
    bool send(std::string_view bytes, std::chrono::milliseconds patience = std::chrono::seconds(2));
    /// What arrives until the server hangs up or the wait is over.
    std::string receive(std::chrono::milliseconds wait);
    /// One whole answer, head and body, or what has arrived of it when the server hangs up or the wait is over. What
    /// arrives beyond it is kept for the next.
    std::string receiveAnswer(std::chrono::milliseconds wait = std::chrono::seconds(5));
    /// Whether the server has hung up, looking for that long.
    bool closed(std::chrono::milliseconds wait);
    /// Makes its closing a reset: closed in the usual way by this end, its port would wait a minute before it is used
    /// again, and a client that makes many connections would soon have none left for anyone on the machine.
    void resetOnClose();

private:
    int descriptor_ = -1;
    std::string early_;
};

/// Many connections that each send a request's head one byte at a time, and reconnect when they are cut off.
class Tricklers {
public:
    Tricklers(int port, int count);

    /// One more byte on each connection.
    void step();
    /// How many times the server has cut one off.
    int cutOff() const { return cutOff_; }

private:
    int port_;
    std::vector<RawSocket> sockets_;
    std::vector<std::size_t> sent_;
    int cutOff_ = 0;
};

/// The head of a POST of that body to the game server.
std::string postHead(std::string_view body, std::string_view headers = "");

/// Posts the body as the game does, from that address of 127.0.0.0/8, and returns the answer's body.
std::string postFrom(const std::string& from, int port, std::string_view body);

/// Begins a request with a header line that never ends and sends up to that many bytes of it. Returns how many the
/// server took before it hung up.
std::size_t sendEndlessHeaderLine(int port, std::size_t most);

} // namespace server
