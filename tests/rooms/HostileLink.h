#pragma once

// A link that speaks the relay's protocol by hand, to send what no client would. It reads everything it is sent.

#include "rooms/Socket.h"
#include "rooms/wire/Codec.h"
#include "server/relay/Relay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rooms {

class HostileLink {
public:
    explicit HostileLink(std::uint16_t port) {
        EXPECT_TRUE(socket_.connect("127.0.0.1", port, std::chrono::seconds(5)));
        send(wire::Hello{.appId = server::Relay::gameAppId(), .appVersion = "1.0"});
    }

    void send(const wire::Request& request) {
        const std::string frame = wire::encodeRequest(request);
        for (std::string_view rest = frame; !rest.empty() && !closed_;) {
            rest.remove_prefix(socket_.write(rest));
            if (!rest.empty())
                take();
        }
    }

    /// Sends, and waits until the relay has answered everything so far. Returns the replies since the last call.
    std::vector<wire::Reply> ask(const wire::Request& request) {
        send(request);
        send(wire::Ping{++lastPing_});
        for (int slice = 0; slice < 500 && !closed_ && !answered(); ++slice) {
            socket_.awaitReadable(std::chrono::milliseconds(10));
            take();
        }
        return std::exchange(replies_, {});
    }

    /// The outcome of an attempt to enter a room, or of the link.
    Result enter(const wire::Request& request) {
        for (const wire::Reply& reply : ask(request)) {
            if (std::holds_alternative<wire::Entered>(reply))
                return Result::Ok;
            if (const auto* refused = std::get_if<wire::NotEntered>(&reply))
                return refused->reason;
            if (const auto* expelled = std::get_if<wire::Refused>(&reply))
                return expelled->reason;
        }
        return closed_ ? Result::LinkLost : Result::TimedOut;
    }

    bool closed() const { return closed_; }

private:
    bool answered() const {
        return std::ranges::any_of(replies_, [this](const wire::Reply& reply) {
            const auto* pong = std::get_if<wire::Pong>(&reply);
            return pong && pong->token == lastPing_;
        });
    }

    void take() {
        const std::optional<std::string_view> bytes = socket_.read();
        if (!bytes) {
            closed_ = true;
            return;
        }
        decoder_.feed(*bytes);
        while (std::optional<wire::Reply> reply = decoder_.nextReply())
            replies_.push_back(std::move(*reply));
    }

    Socket socket_;
    wire::Decoder decoder_;
    std::vector<wire::Reply> replies_;
    std::uint64_t lastPing_ = 0;
    bool closed_ = false;
};

} // namespace rooms
