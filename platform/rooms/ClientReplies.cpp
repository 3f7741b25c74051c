// What the client does with each message of the relay. One that does not fit the state is ignored.

#include "rooms/Client.h"

#include <algorithm>

namespace rooms {

void Client::handle(const wire::Welcome& welcome) {
    // A link opened by `rejoin` is already on its way into the room.
    if (state_ != State::Connecting)
        return;
    // The state changes before the listener is told, since its callbacks may use the client and
    // should find it in the lobby.
    state_ = State::InLobby;
    listener_.onLobby(welcome.roomNames);
    listener_.onGreeted(Result::Ok);
}

void Client::handle(const wire::Refused& refused) {
    // While connecting, a refusal is the answer to `connect`; in the other states it is reported
    // as an expulsion. `state_` is left alone here.
    if (state_ == State::Connecting)
        listener_.onGreeted(refused.reason);
    else
        listener_.onExpelled(refused.reason);
}

void Client::handle(const wire::Entered& entered) {
    // In `Leaving`, the wish to leave overtook this answer. The room is still filled in and the
    // entry reported, but the state stays until `Left` arrives.
    if (state_ == State::Entering)
        state_ = State::InRoom;
    else if (state_ != State::Leaving)
        return;
    room_ = entered.room;
    playerNumber_ = entered.playerNumber;
    // A seat already held keeps its claim, with the `handled` serial it has reached.
    if (!seat_)
        seat_ = Seat{.claim = {room_.name, entered.secret}};
    listener_.onEntry(entry_, Result::Ok);
}

void Client::handle(const wire::NotEntered& notEntered) {
    if (state_ == State::Entering)
        state_ = State::InLobby;
    else if (state_ != State::Leaving)
        return;
    seat_.reset();
    listener_.onEntry(entry_, notEntered.reason);
}

void Client::handle(const wire::Left& left) {
    if (state_ != State::Leaving)
        return;
    state_ = State::InLobby;
    clearRoom();
    // Without `keepSeat_` the claim is dropped, so there is nothing left to rejoin with.
    if (!keepSeat_)
        seat_.reset();
    answerLeaves(left.result);
}

void Client::handle(const wire::PlayerJoined& joined) {
    if (!inRoom())
        return;
    // A player who left with `keepsSeat` is still listed, as inactive. When number 2 comes back,
    // its entry is overwritten instead of being listed twice.
    const auto known = std::ranges::find(room_.players, joined.player.number, &Player::number);
    if (known == room_.players.end())
        room_.players.push_back(joined.player);
    else
        *known = joined.player;
    listener_.onPlayerJoined(joined.player);
}

void Client::handle(const wire::PlayerLeft& left) {
    const auto player = std::ranges::find(room_.players, left.number, &Player::number);
    if (!inRoom() || player == room_.players.end())
        return;
    if (left.keepsSeat)
        player->active = false;
    else
        room_.players.erase(player);
    listener_.onPlayerLeft(left.number, left.keepsSeat);
}

void Client::handle(const wire::Delivery& delivery) {
    if (!inRoom())
        return;
    // Noted before `onEvent`, so that a listener using the client in there finds this event
    // counted. The unchecked access relies on `Entered` having filled the seat.
    seat_->claim.handled = delivery.serial;
    listener_.onEvent(delivery.sender, delivery.event);
}

void Client::handle(const wire::SetProperties& update) {
    if (!inRoom())
        return;
    room_.setProperties(update.changes);
    listener_.onPropertiesChanged(update.changes);
}

void Client::handle(const wire::SetAccess& access) {
    if (!inRoom())
        return;
    room_.visible = access.visible;
    room_.open = access.open;
}

void Client::handle(const wire::Answer& answer) {
    listener_.onAnswer(answer.procedure, answer.result, answer.records);
}

} // namespace rooms
