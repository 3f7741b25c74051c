#pragma once

// What a client reports to its owner. Every call comes from inside `Client::service` and may use the client.

#include "rooms/wire/Types.h"

namespace rooms {

/// The ways into a room.
enum class Entry { Create, Join, JoinRandom, Rejoin };

class Listener {
public:
    virtual ~Listener() = default;

    /// The client has reached the lobby, where these rooms (a few at most) wait for a player. `onGreeted` follows.
    virtual void onLobby(const std::vector<std::string>& /*roomNames*/) {}
    /// The relay's answer to `connect`. After a refusal, `onLinkFailed` follows.
    virtual void onGreeted(Result) {}
    /// The link could not be made or was lost.
    virtual void onLinkFailed(Result) {}
    /// The link has ended because `disconnect` asked for it.
    virtual void onLinkClosed() {}

    /// The answer to an attempt to enter a room. After a success, `onPlayerJoined` follows for this player too, and
    /// then the cached events. An attempt that the end of the link overtakes gets no answer of its own.
    virtual void onEntry(Entry, Result) {}
    /// The answer to `leave`; there always is one.
    virtual void onExit(Result) {}

    virtual void onPlayerJoined(const Player&) {}
    virtual void onPlayerLeft(int /*number*/, bool /*keepsSeat*/) {}
    virtual void onEvent(int /*sender*/, const Event&) {}
    /// The other player has changed properties of the room.
    virtual void onPropertiesChanged(const Properties& /*changes*/) {}
    /// The answer to `call`. A call that the end of the link overtakes gets none.
    virtual void onAnswer(const std::string& /*procedure*/, Result, const Records&) {}

    /// A `connect` or `rejoin` was ignored, as the client is busy with a link or a room.
    virtual void onCallIgnored(Result) {}
    /// An event or a change to the room was not sent.
    virtual void onNotSent(Result) {}
    /// The relay objects to what this client sent. `onLinkFailed` follows.
    virtual void onExpelled(Result) {}
};

} // namespace rooms
