#include "rooms/RelayAttacks.h"

#include "rooms/wire/Codec.h"
#include "rooms/wire/Proof.h"
#include "server/relay/Relay.h"

#include <asio/write.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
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

RawLink::RawLink(std::uint16_t port, const std::string& from, wire::Hello hello, const std::string& key)
    : socket_(context_), listening_(!key.empty()) {
    socket_.open(tcp::v4());
    socket_.bind({asio::ip::make_address(from), 0});
    socket_.connect({asio::ip::address_v4::loopback(), port}, error_);
    hello.appId = server::Relay::gameAppId();
    hello.appVersion = "1.0";
    if (listening_) {
        const std::optional<wire::Challenge> challenge = await<wire::Challenge>();
        hello.token = wire::tokenIdOf(key);
        hello.proof = wire::proofOf(key, challenge ? challenge->nonce : "");
    }
    send(hello);
}

void RawLink::send(const wire::Request& request) {
    const std::string frame = wire::encodeRequest(request);
    sent += asio::write(socket_, asio::buffer(frame), error_);
    drain();
}

// So that the relay never drops the link for not reading.
void RawLink::drain() {
    while (!error_ && socket_.available(error_) > 0)
        readSome();
}

bool RawLink::readSome() {
    std::array<char, 64 * 1024> bytes{};
    const std::size_t count = socket_.read_some(asio::buffer(bytes), error_);
    if (listening_)
        decoder_.feed({bytes.data(), count});
    return !error_;
}

bool RawLink::held() {
    socket_.non_blocking(true, error_);
    while (!error_)
        readSome();
    const bool holding = error_ == asio::error::would_block;
    socket_.non_blocking(false);
    if (holding)
        error_ = {};
    return holding;
}

wire::Reply RawLink::last() {
    listening_ = true;
    wire::Reply found;
    do {
        while (std::optional<wire::Reply> reply = decoder_.nextReply())
            found = std::move(*reply);
    } while (readSome());
    return found;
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

std::vector<std::string> hosts(int count) {
    std::vector<std::string> all;
    for (int host = 0; host < count; ++host)
        all.push_back(fmt::format("127.0.{}.{}", (host + 2) / 250, (host + 2) % 250));
    return all;
}

int holdLinks(std::uint16_t port, const std::vector<std::string>& from, int perHost, const std::stop_token& stop) {
    const auto each = static_cast<std::size_t>(perHost);
    int closed = 0;
    int rooms = 0;
    std::vector<std::unique_ptr<RawLink>> links(from.size() * each);
    for (auto lastPing = std::chrono::steady_clock::now(); !stop.stop_requested();) {
        const bool ping = std::chrono::steady_clock::now() - lastPing > std::chrono::seconds(2);
        for (std::size_t i = 0; i < links.size() && !stop.stop_requested(); ++i) {
            std::unique_ptr<RawLink>& link = links[i];
            if (link && link->held()) {
                if (ping)
                    link->send(wire::Ping{});
                continue;
            }
            closed += link ? 1 : 0;
            link = std::make_unique<RawLink>(port, from[i / each]);
            link->send(
                wire::Create{"Eva", fmt::format("held-{}", ++rooms), {.emptyLifetime = std::chrono::seconds(0)}});
        }
        if (ping)
            lastPing = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return closed;
}

int proveWrongly(std::uint16_t port, std::int64_t account, const std::vector<std::string>& tokenIds,
                 const std::vector<std::string>& from, const std::stop_token& stop) {
    constexpr int THREADS = 8;
    std::atomic<int> refused = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < THREADS; ++thread)
            threads.emplace_back([&, thread] {
                for (std::size_t i = thread; !stop.stop_requested(); i += THREADS) {
                    RawLink link(port, from[i % from.size()],
                                 {.account = account, .token = tokenIds[i % tokenIds.size()], .proof = "wrong"});
                    const wire::Reply last = link.last();
                    const auto* expelled = std::get_if<wire::Refused>(&last);
                    refused += expelled && expelled->reason == Result::WrongAccount ? 1 : 0;
                }
            });
    }
    return refused;
}

int claimSeat(std::uint16_t port, std::int64_t thief, const std::string& key, std::int64_t other,
              const std::string& otherKey, const std::vector<std::string>& from, const std::stop_token& stop) {
    std::string secret;
    {
        RawLink owner(port, from.front(), {.account = thief}, key);
        owner.send(wire::Create{"Eva", "kept", {.seatLifetime = std::chrono::minutes(10)}});
        const std::optional<wire::Entered> entered = owner.await<wire::Entered>();
        if (!entered)
            throw std::runtime_error("the thief has no seat");
        secret = entered->secret;
    }
    int taken = 0;
    for (std::size_t i = 0; !stop.stop_requested(); ++i) {
        const bool anonymous = i % 2 == 0;
        RawLink claim(port, from[i % from.size()], {.account = anonymous ? 0 : other}, anonymous ? "" : otherKey);
        claim.listen();
        claim.send(wire::Rejoin{"kept", secret});
        const std::optional<wire::Reply> entry = claim.awaitAny<wire::Entered, wire::NotEntered>();
        taken += entry && std::holds_alternative<wire::Entered>(*entry) ? 1 : 0;
    }
    return taken;
}

} // namespace rooms
