#pragma once

// Attacks on the room relay from 127.0.0.2, which loopback also answers: to the relay, another host than the honest
// players'. For the benchmarks; each runs until it is told to stop, or for a bounded count.

#include "rooms/wire/Codec.h"
#include "rooms/wire/Messages.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <deque>
#include <optional>
#include <stop_token>

namespace rooms {

/// A link that writes requests by hand and reads and discards whatever comes back.
class RawLink {
public:
    /// From that host of loopback, with that hello. With a key, the hello proves its account by the challenge.
    explicit RawLink(std::uint16_t port, const std::string& from = "127.0.0.2", wire::Hello hello = {},
                     const std::string& key = {});

    void send(const wire::Request& request);
    bool open() const { return !error_; }
    /// Whether the relay still holds the link, after reading what it said.
    bool held();
    /// Reads until the relay closes the link; returns its last reply.
    wire::Reply last();
    /// From now on, what the relay says is kept for `await`.
    void listen() { listening_ = true; }
    /// Reads until a reply of one of those kinds comes; none if the link ends first.
    template <class... Wanted>
    std::optional<wire::Reply> awaitAny() {
        while (true) {
            while (std::optional<wire::Reply> reply = decoder_.nextReply()) {
                if ((std::holds_alternative<Wanted>(*reply) || ...))
                    return reply;
            }
            if (!readSome())
                return std::nullopt;
        }
    }
    template <class Reply>
    std::optional<Reply> await() {
        const std::optional<wire::Reply> reply = awaitAny<Reply>();
        return reply ? std::optional(std::get<Reply>(*reply)) : std::nullopt;
    }

    std::size_t sent = 0;

private:
    void drain();
    bool readSome();

    asio::io_context context_;
    asio::ip::tcp::socket socket_;
    asio::error_code error_;
    wire::Decoder decoder_;
    /// Whether what the relay says is read at all.
    bool listening_ = false;
};

/// Rooms of thousands of small properties, each cache filled with events of a thousand values, and then left.
/// Returns the bytes sent.
std::size_t hoardRooms(std::uint16_t port, int rooms);
/// Keeps rooms that list thousands of names, and asks for random joins with a filter of as many entries.
void searchWithLongFilters(std::uint16_t port, const std::stop_token& stop);
/// Opens that many links and holds them until stopped. Returns how many the relay held.
int floodLinks(std::uint16_t port, int links, const std::stop_token& stop);

/// `count` hosts of loopback from 127.0.0.2 on.
std::vector<std::string> hosts(int count);
/// From each host, that many links (the relay lets it hold 32), each in a room of its own and alive; a link that the
/// relay closes or turns away is opened again at once. Returns how many times that happened.
int holdLinks(std::uint16_t port, const std::vector<std::string>& from, int perHost, const std::stop_token& stop);
/// Hellos for the account that name each of the tokens in turn with a wrong proof, a link each, from the hosts in
/// turn, on a few threads at once. Returns how many were refused for it.
int proveWrongly(std::uint16_t port, std::int64_t account, const std::vector<std::string>& tokenIds,
                 const std::vector<std::string>& from, const std::stop_token& stop);
/// The thief's own seat, kept while it is away, claimed with its secret by links of nobody in particular and of the
/// other account from the hosts, over and over. Returns how many claims took the seat.
int claimSeat(std::uint16_t port, std::int64_t thief, const std::string& key, std::int64_t other,
              const std::string& otherKey, const std::vector<std::string>& from, const std::stop_token& stop);

} // namespace rooms
