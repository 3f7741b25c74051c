#include "rooms/RelayAttacks.h"

#include "rooms/wire/Codec.h"
#include "server/relay/Relay.h"

#include <asio/write.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <thread>

namespace rooms {
namespace {

using asio::ip::tcp;

Properties numbered(int count) {
    Properties properties;
    for (int key = 0; key < count; ++key)
        properties[fmt::format("{:05}", key)] = 1;
    return properties;
}

void awaitStop(const std::stop_token& stop) {
    while (!stop.stop_requested())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

} // namespace

RawLink::RawLink(std::uint16_t port) : socket_(context_) {
    socket_.open(tcp::v4());
    socket_.bind({asio::ip::make_address("127.0.0.2"), 0});
    socket_.connect({asio::ip::address_v4::loopback(), port}, error_);
    send(wire::Hello{.appId = server::Relay::gameAppId(), .appVersion = "1.0"});
}

void RawLink::send(const wire::Request& request) {
    const std::string frame = wire::encodeRequest(request);
    sent += asio::write(socket_, asio::buffer(frame), error_);
    drain();
}

// So that the relay never drops the link for not reading.
void RawLink::drain() {
    std::array<char, 64 * 1024> bytes{};
    while (!error_ && socket_.available(error_) > 0)
        socket_.read_some(asio::buffer(bytes), error_);
}

bool RawLink::held() {
    std::array<char, 4096> bytes{};
    socket_.non_blocking(true, error_);
    while (!error_)
        socket_.read_some(asio::buffer(bytes), error_);
    return error_ == asio::error::would_block;
}

std::size_t hoardRooms(std::uint16_t port, int rooms) {
    std::size_t sent = 0;
    Payload values;
    for (int key = 0; key < 1000; ++key)
        values[key] = key;
    for (int room = 0; room < rooms; ++room) {
        RawLink link(port);
        for (const int count : {8000, 32}) {
            const RoomOptions options{.properties = numbered(count), .emptyLifetime = std::chrono::minutes(1)};
            link.send(wire::Create{"Eva", fmt::format("h{}-{}", room, count), options});
        }
        for (std::uint64_t number = 1; number < 150 && link.open(); ++number)
            link.send(wire::Raise{number, {.code = 3, .payload = values, .cached = true}});
        link.send(wire::Leave{});
        sent += link.sent;
    }
    return sent;
}

void searchWithLongFilters(std::uint16_t port, const std::stop_token& stop) {
    const Properties all = numbered(5000);
    std::vector<std::string> listed;
    for (const auto& [key, value] : all)
        listed.push_back(key);
    // No room lists the filter's last entry, so each compares every entry before it fails.
    listed.pop_back();
    std::deque<RawLink> holders;
    for (int room = 0; room < 16; ++room)
        holders.emplace_back(port).send(wire::Create{"Eva", fmt::format("f{}", room), {all, listed}});
    // Dropped for it, it comes back at once.
    while (!stop.stop_requested()) {
        for (RawLink seeker(port); !stop.stop_requested() && seeker.open();)
            seeker.send(wire::JoinRandom{"Eva", all});
    }
}

int floodLinks(std::uint16_t port, int links, const std::stop_token& stop) {
    std::deque<RawLink> flood;
    for (int link = 0; link < links && !stop.stop_requested(); ++link)
        flood.emplace_back(port);
    // The relay turns a link away as soon as it takes it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto held = static_cast<int>(std::ranges::count_if(flood, &RawLink::held));
    awaitStop(stop);
    return held;
}

} // namespace rooms
