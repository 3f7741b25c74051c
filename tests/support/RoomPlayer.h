#pragma once

// A bare client of the room relay that writes down what it is told. It can play the other device of a live duel.

#include "rooms/Client.h"
#include "server/relay/Relay.h"

#include <fmt/core.h>

#include <utility>

namespace support {

inline rooms::Settings roomSettings(std::uint16_t port) {
    return {.host = "127.0.0.1", .port = port, .appId = server::Relay::gameAppId(), .appVersion = "1.0"};
}

/// What proves a token's account: the part before the stamp.
inline std::string secretOf(const std::string& token) {
    return token.substr(0, token.find('.'));
}

/// Services the clients until nothing is on its way between them.
inline void settle(std::initializer_list<rooms::Client*> clients) {
    // A request of the last client reaches the first one only in the following pass.
    for (int quietPasses = 0; quietPasses < 2;) {
        ++quietPasses;
        for (rooms::Client* client : clients) {
            if (client->awaitReplies())
                quietPasses = 0;
            client->service();
        }
    }
}

class RoomPlayer : public rooms::Listener {
public:
    RoomPlayer(std::string name, rooms::Settings settings) : client(*this, std::move(settings)) {
        client.setPlayerName(std::move(name));
    }

    /// What it has been told since the last call, such as "entry: ok" or "joined 2 Ana".
    std::vector<std::string> told() { return std::exchange(told_, {}); }

    rooms::Client client;
    std::vector<rooms::Event> events;
    /// Runs inside each callback, with the line that `told` will give for it.
    std::function<void(const std::string&)> react;

private:
    using Result = rooms::Result;

    void onGreeted(Result result) override { note("greeted", result); }
    void onLinkFailed(Result result) override { note("failed", result); }
    void onLinkClosed() override { note("closed"); }
    void onEntry(rooms::Entry, Result result) override { note("entry", result); }
    void onExit(Result result) override { note("exit", result); }
    void onCallIgnored(Result result) override { note("ignored", result); }
    void onNotSent(Result result) override { note("not sent", result); }
    void onExpelled(Result result) override { note("expelled", result); }
    void onPlayerJoined(const rooms::Player& who) override { note(fmt::format("joined {} {}", who.number, who.name)); }
    void onPlayerLeft(int who, bool keepsSeat) override {
        note(fmt::format("{} {}", keepsSeat ? "away" : "left", who));
    }
    void onEvent(int, const rooms::Event& event) override {
        events.push_back(event);
        note(fmt::format("event {}", event.code));
    }
    void onAnswer(const std::string& procedure, Result result, const rooms::Records& records) override {
        note(fmt::format("answer {} with {} records", procedure, records.size()), result);
    }

    void note(std::string_view what, Result result) {
        note(fmt::format("{}: {}", what, result == Result::Ok ? "ok" : rooms::describe(result)));
    }
    void note(const std::string& line) {
        told_.push_back(line);
        if (react)
            react(line);
    }

    std::vector<std::string> told_;
};

} // namespace support
