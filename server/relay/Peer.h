#pragma once

// A connected client, as the rules of the relay see it.

#include "rooms/wire/Messages.h"

#include <chrono>
#include <optional>

namespace server::relay {

namespace wire = rooms::wire;
using rooms::Result;
using Clock = std::chrono::steady_clock;
using Time = Clock::time_point;

class Room;

class Peer {
public:
    virtual ~Peer() = default;

    /// Neither calls back into the rules: `Switchboard::drop` hears of a closed link later.
    virtual void send(const wire::Reply& reply) = 0;
    virtual void close() = 0;

    void expel(Result reason) {
        send(wire::Refused{reason});
        close();
    }

    /// What the hello must prove the account with; sent in the challenge.
    std::string nonce;
    /// Known once the client has said hello.
    std::optional<std::string> appVersion;
    /// Proven by the hello; 0 for nobody in particular.
    std::int64_t account = 0;
    /// The proven account's name, in lower case.
    std::string accountName;
    /// Where the link comes from (an IPv6 host by its /64 network); the rooms that it creates count against it.
    std::string address;
    /// Where the client is seated; null in the lobby.
    Room* room = nullptr;
};

} // namespace server::relay
