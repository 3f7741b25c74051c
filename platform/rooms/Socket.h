#pragma once

// A TCP socket whose reads and writes never block, and whose connecting can be called off.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace rooms {

class Socket {
public:
    Socket();
    ~Socket();

    /// Blocks until connected, for `timeout` at most, and no longer than until `stop` is requested.
    bool connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
                 const std::stop_token& stop = {});

    /// How many of the bytes are done with. A broken connection swallows them: it is `read` that reports the end,
    /// after whatever the other side still managed to say.
    std::size_t write(std::string_view bytes);
    /// Some of what has arrived, valid until the next call; empty when nothing has; nothing at the end of the stream.
    std::optional<std::string_view> read();
    /// Blocks until `read` has something to report, for `timeout` at most.
    void awaitReadable(std::chrono::milliseconds timeout);
    void endWriting();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace rooms
