#pragma once

// The head of an HTTP/1.1 request: its first line and its headers, read within fixed bounds.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server::http {

/// A longer line is refused, whether the request line or a header.
constexpr std::size_t MAX_LINE_BYTES = 8 << 10;
/// The whole head, up to and including the blank line.
constexpr std::size_t MAX_HEAD_BYTES = 32 << 10;
constexpr int MAX_HEADERS = 64;

struct RequestHead {
    std::string method;
    /// Without its query.
    std::string path;
    std::optional<std::size_t> contentLength;
    bool expectsContinue = false;
    /// HTTP/1.1 without `Connection: close`: the client may send another request over the connection.
    bool keepsConnection = false;
    /// An HTTP status to answer at once, when the head cannot be served; 0 when it can.
    int refusal = 0;
};

/// Reads a head that ends in its blank line.
RequestHead parseHead(std::string_view head);

} // namespace server::http
