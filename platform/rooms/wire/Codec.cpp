/*
 * Converts messages to length-prefixed frames and back. `Writer` and `Reader` mirror each other:
 * an overload per kind of value, with messages taken apart through their `fields`, so both
 * directions follow the same order. `Decoder` buffers the stream and hands a `Reader` one complete
 * frame at a time. A change to one overload needs the same change in its counterpart, or the two
 * ends stop understanding each other.
 */
#include "rooms/wire/Codec.h"

#include <concepts>

namespace rooms::wire {
namespace {

/// The length of a frame or a text, or the number of elements of a list or a map.
using Length = std::uint32_t;

// Picks the overloads for messages: a type qualifies by having a static `fields` that accepts it.
template <class T>
concept Record = requires(T record) {
    T::fields(record);
};

class Writer {
public:
    std::string bytes;

    // The highest byte goes first, whatever the machine's own order: a `Length` of 258 becomes 0,
    // 0, 1, 2. The width is that of the type, so changing a member's type changes the format.
    template <std::integral T>
    void write(T number) {
        for (std::size_t byte = sizeof(T); byte-- > 0;)
            bytes.push_back(static_cast<char>(static_cast<std::uint64_t>(number) >> (8 * byte)));
    }

    void write(Result result) { write(static_cast<std::int32_t>(result)); }
    void write(std::chrono::milliseconds duration) { write(static_cast<std::int64_t>(duration.count())); }

    void write(const std::string& text) {
        write(static_cast<Length>(text.size()));
        bytes += text;
    }

    template <class T>
    void write(const std::vector<T>& list) {
        write(static_cast<Length>(list.size()));
        for (const T& element : list)
            write(element);
    }

    template <class Key, class Mapped>
    void write(const std::map<Key, Mapped>& map) {
        write(static_cast<Length>(map.size()));
        for (const auto& [key, value] : map) {
            write(key);
            write(value);
        }
    }

    template <class... Ts>
    void write(const std::variant<Ts...>& choice) {
        // The tag is the position in the variant, so `Ping`, second in `Request`, is written as 1.
        // Reordering the alternatives changes the format.
        write(static_cast<std::uint8_t>(choice.index()));
        std::visit([this](const auto& held) { this->write(held); }, choice);
    }

    template <Record T>
    void write(const T& record) {
        // The comma fold runs from left to right, which puts the fields on the wire in the order
        // of `fields`.
        std::apply([this](const auto&... field) { (this->write(field), ...); }, T::fields(record));
    }
};

/// Never reserves on the word of a length, so memory grows only with the bytes that are really there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool finished() const { return rest_.empty(); }

    template <class T>
    T get() {
        T value{};
        read(value);
        return value;
    }

private:
    // Every read gets its bytes here, so this one check keeps them all within the frame.
    std::string_view take(std::size_t count) {
        if (count > rest_.size())
            throw FormatError("the message is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    template <std::integral T>
    void read(T& number) {
        std::uint64_t bits = 0;
        // Without the cast to unsigned, a byte of 128 or more could be sign-extended and overwrite
        // the higher bits with ones.
        for (const char byte : take(sizeof(T)))
            bits = bits << 8 | static_cast<unsigned char>(byte);
        number = static_cast<T>(bits);
    }

    void read(Result& result) { result = static_cast<Result>(get<std::int32_t>()); }
    void read(std::chrono::milliseconds& duration) { duration = std::chrono::milliseconds(get<std::int64_t>()); }
    void read(std::string& text) { text = take(get<Length>()); }

    template <class T>
    void read(std::vector<T>& list) {
        for (auto count = elements(); count > 0; --count)
            read(list.emplace_back());
    }

    template <class Key, class Mapped>
    void read(std::map<Key, Mapped>& map) {
        // The key is read first, as it must be known before the value has a place. A repeated key
        // reads into the same entry, so the map can end up smaller than the count.
        for (auto count = elements(); count > 0; --count)
            read(map[get<Key>()]);
    }

    /// Refused before any is read: thousands of small entries cost far more to build than their bytes suggest.
    Length elements() {
        const auto count = get<Length>();
        if (count > MAX_ELEMENTS)
            throw FormatError("too many elements");
        return count;
    }

    template <class... Ts>
    void read(std::variant<Ts...>& choice) {
        const auto tag = get<std::uint8_t>();
        // Without this check an unknown tag would match no alternative below and leave the default
        // one in place unnoticed.
        if (tag >= sizeof...(Ts))
            throw FormatError("unknown tag");
        // Counts through the alternatives until the tag fits: for tag 2, the first two do nothing,
        // and the third is created and read.
        std::size_t index = 0;
        ((index++ == tag ? read(choice.template emplace<Ts>()) : void()), ...);
    }

    template <Record T>
    void read(T& record) {
        std::apply([this](auto&... field) { (this->read(field), ...); }, T::fields(record));
    }

    // A view into the caller's bytes, which must stay unchanged while the reader is in use. Texts
    // are copied out of it.
    std::string_view rest_;
};

template <class Message>
std::string encode(const Message& message) {
    // The body is written first because its length goes ahead of it; writing it as a text adds
    // that prefix. A `Ping` has a tag and 8 bytes of token, so its frame is a length of 9 and then
    // 9 bytes.
    Writer body;
    body.write(message);
    Writer frame;
    frame.write(body.bytes);
    return std::move(frame.bytes);
}

} // namespace

std::string encodeRequest(const Request& request) {
    return encode(request);
}

std::string encodeReply(const Reply& reply) {
    return encode(reply);
}

void Decoder::feed(std::string_view bytes) {
    // Decoded frames are removed here in one go, not after each message, which would shift the
    // rest of the buffer every time.
    buffer_.erase(0, consumed_);
    consumed_ = 0;
    buffer_ += bytes;
}

template <class Message>
std::optional<Message> Decoder::next(std::size_t maxSize) {
    const std::string_view pending = std::string_view(buffer_).substr(consumed_);
    if (pending.size() < sizeof(Length))
        return std::nullopt;
    // Counts the prefix as well, and so does `maxSize`: a request's body can have 131072 - 4 =
    // 131068 bytes.
    const std::size_t size = sizeof(Length) + Reader(pending).get<Length>();
    // Checked before waiting for the rest, so an oversized frame is refused on its prefix alone
    // and is not collected first.
    if (size > maxSize)
        throw FormatError("the frame is too large");
    if (pending.size() < size)
        return std::nullopt;

    // The reader sees this frame only, so a wrong length inside it cannot reach into the next one.
    Reader body(pending.substr(sizeof(Length), size - sizeof(Length)));
    auto message = body.get<Message>();
    if (!body.finished())
        throw FormatError("the frame is longer than its message");
    // Moves on only after a complete message. An incomplete frame is tried again after the next
    // `feed`, and one that threw stays at the front.
    consumed_ += size;
    return message;
}

std::optional<Request> Decoder::nextRequest() {
    return next<Request>(MAX_REQUEST_SIZE);
}

std::optional<Reply> Decoder::nextReply() {
    return next<Reply>(MAX_REPLY_SIZE);
}

} // namespace rooms::wire
