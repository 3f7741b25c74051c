#pragma once

// Attacks on the room relay from 127.0.0.2, which loopback also answers: to the relay, another host than the honest
// players'. For the benchmarks; each runs until it is told to stop, or for a bounded count.

#include "rooms/wire/Messages.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <deque>
#include <stop_token>

namespace rooms {

/// A link that writes requests by hand and reads and discards whatever comes back.
class RawLink {
public:
    explicit RawLink(std::uint16_t port);

    void send(const wire::Request& request);
    bool open() const { return !error_; }
    /// Whether the relay still holds the link, after reading what it said.
    bool held();

    std::size_t sent = 0;

private:
    void drain();

    asio::io_context context_;
    asio::ip::tcp::socket socket_;
    asio::error_code error_;
};

/// Rooms of thousands of small properties, each cache filled with events of a thousand values, and then left.
/// Returns the bytes sent.
std::size_t hoardRooms(std::uint16_t port, int rooms);
/// Keeps rooms that list thousands of names, and asks for random joins with a filter of as many entries.
void searchWithLongFilters(std::uint16_t port, const std::stop_token& stop);
/// Opens that many links and holds them until stopped. Returns how many the relay held.
int floodLinks(std::uint16_t port, int links, const std::stop_token& stop);

} // namespace rooms
