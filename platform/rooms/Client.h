#pragma once

// A player's connection to the room relay: finds or creates a room for two, and exchanges events in it.

#include "rooms/Listener.h"
#include "rooms/Settings.h"
#include "rooms/wire/Messages.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace rooms {

class Link;

/// The numbers appear in log lines.
enum class State {
    Created = 1,
    Connecting = 5,
    InLobby = 9,
    Entering = 14,
    InRoom = 15,
    Leaving = 16,
    Disconnecting = 22,
    Disconnected = 23,
};

/// For one thread. No operation blocks or calls the listener: each outcome is reported by a later `service`.
class Client {
public:
    Client(Listener& listener, Settings settings);
    ~Client();

    /// Reports to the listener whatever has happened since the last call.
    void service();
    /// Blocks until the relay has served everything sent so far and its replies are ready for `service`. Returns
    /// whether `service` has anything to report. For tests that must not depend on timing.
    bool awaitReplies();

    /// The name under which rooms are entered from now on.
    void setPlayerName(std::string name) { playerName_ = std::move(name); }
    /// The account that the next links prove to the relay, by the secret of its token. 0 proves none.
    void setAccount(std::int64_t account, std::string_view secret);
    void connect();
    /// In a room, the seat is kept for `rejoin`. Does nothing when there is no link.
    void disconnect();

    void create(std::string roomName, RoomOptions options);
    void join(std::string roomName);
    /// Enters the longest-waiting room whose listed properties equal every entry of the filter.
    void joinRandom(Properties filter);
    /// Takes the last seat again, connecting first if need be. No cached event is lost or repeated on the way.
    void rejoin();
    /// Also calls off an entry that is under way. Nothing more is reported of the room from here on.
    void leave(bool keepSeat = false);

    /// Sends an event to the other player. A cached one waits for `rejoin` while this player is away from the seat.
    void raise(Event event);
    /// Deletes from the room's cache the events of that code that the listener has been given.
    void forget(std::uint8_t code);
    void setProperties(const Properties& changes);
    void setAccess(bool visible, bool open);
    /// Runs a procedure of the relay, in the lobby or in a room.
    void call(std::string procedure);

    State state() const { return state_; }
    /// There is no link, so `connect` may be called.
    bool offline() const { return state_ == State::Created || state_ == State::Disconnected; }
    bool inLobby() const { return state_ == State::InLobby; }
    bool inRoom() const { return state_ == State::InRoom; }
    /// Entering a room, in one, or leaving one.
    bool busyWithRoom() const { return state_ == State::Entering || inRoom() || state_ == State::Leaving; }
    /// Readable until the answer to `leave` or the end of the link; then it has no name, properties or players.
    const Room& room() const { return room_; }
    /// 0 outside a room.
    int playerNumber() const { return playerNumber_; }
    const std::string& playerName() const { return playerName_; }

private:
    struct RaisedEvent {
        std::uint64_t number = 0;
        std::string frame;
    };

    /// What outlives a link, so that the game can go on over the next.
    struct Seat {
        wire::Rejoin claim;
        /// Raised, but not known to have reached the relay.
        std::deque<RaisedEvent> unconfirmed;
    };

    void openLink();
    void endLink(std::optional<Result> failure);
    void enter(Entry entry, const wire::Request& request);
    bool changeRoom(const wire::Request& request);
    bool trySend(const wire::Request& request);
    void answerLeaves(Result result);
    void clearRoom();
    void later(std::function<void()> report) { reports_.push_back(std::move(report)); }

    void handle(const wire::Welcome& welcome);
    void handle(const wire::Refused& refused);
    void handle(const wire::Pong&) {}
    void handle(const wire::Entered& entered);
    void handle(const wire::NotEntered& notEntered);
    void handle(const wire::Left& left);
    void handle(const wire::PlayerJoined& joined);
    void handle(const wire::PlayerLeft& left);
    void handle(const wire::Delivery& delivery);
    void handle(const wire::SetProperties& update);
    void handle(const wire::SetAccess& access);
    void handle(const wire::Answer& answer);
    void handle(const wire::Challenge&) {}

    Listener& listener_;
    const Settings settings_;
    std::string playerName_;
    std::int64_t account_ = 0;
    /// Of the account's secret.
    std::string key_;
    State state_ = State::Created;
    std::unique_ptr<Link> link_;
    /// The link that `disconnect` hung up. Closing it at once could discard its last requests.
    std::unique_ptr<Link> formerLink_;
    /// Outcomes that were known without asking the relay, waiting for `service`.
    std::vector<std::function<void()>> reports_;

    Entry entry_ = Entry::Join;
    Room room_;
    int playerNumber_ = 0;
    std::optional<Seat> seat_;
    std::uint64_t eventsRaised_ = 0;
    int leavesToAnswer_ = 0;
    bool keepSeat_ = false;
};

} // namespace rooms
