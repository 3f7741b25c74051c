#pragma once

// Turns messages into frames, and a stream of bytes back into messages. docs/rooms.md gives the format.

#include "rooms/wire/Messages.h"

#include <optional>
#include <stdexcept>

namespace rooms::wire {

/// The largest frames, in bytes. A reply can hold the texts of several requests.
constexpr std::size_t MAX_REQUEST_SIZE = 128 * 1024;
constexpr std::size_t MAX_REPLY_SIZE = 16 * MAX_REQUEST_SIZE;
/// The most elements of one list or map; what the game sends has a handful.
constexpr std::size_t MAX_ELEMENTS = 256;

/// The bytes are not a message, and nothing that follows them can be trusted.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string encodeRequest(const Request& request);
std::string encodeReply(const Reply& reply);

/// Collects what arrives on one link, in pieces of any size.
class Decoder {
public:
    void feed(std::string_view bytes);

    /// The next message, or nothing while its frame is incomplete. Throws `FormatError`.
    std::optional<Request> nextRequest();
    std::optional<Reply> nextReply();

private:
    template <class Message>
    std::optional<Message> next(std::size_t maxSize);

    std::string buffer_;
    std::size_t consumed_ = 0;
};

} // namespace rooms::wire
