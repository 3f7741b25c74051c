/*
 * Keeps the player's side of a relay connection as a state machine driven by `service`. Calls
 * check the state, send a request and move the state on, while failures known at once are queued
 * through `later`. `service` runs those reports first, then polls the link, handles its replies
 * and ends it on failure. The seat is kept apart from the link and the room, so `rejoin` can claim
 * it over a new link.
 */
#include "rooms/Client.h"

#include "rooms/Link.h"
#include "rooms/wire/Proof.h"

#include <utility>

namespace rooms {

Client::Client(Listener& listener, Settings settings) : listener_(listener), settings_(std::move(settings)) {}

// Defined here, where `Link` is complete, as the owning pointers need to delete it.
Client::~Client() = default;

void Client::service() {
    // The list is taken out first, because a report may call back into the client and queue more;
    // those wait for the next `service`.
    for (const auto& report : std::exchange(reports_, {}))
        report();
    if (!link_)
        return;

    link_->poll();
    // Numbers rise along the queue, so confirmed events are all at its front.
    while (seat_ && !seat_->unconfirmed.empty() && seat_->unconfirmed.front().number <= link_->accepted())
        seat_->unconfirmed.pop_front();
    // Any handler may drop the link.
    while (link_ && link_->hasReplies())
        std::visit([this](const auto& reply) { handle(reply); }, link_->takeReply());
    if (link_ && link_->failure())
        endLink(link_->failure());
}

bool Client::awaitReplies() {
    if (const auto former = std::move(formerLink_))
        former->awaitReplies();
    if (link_)
        link_->awaitReplies();
    return !reports_.empty() || (link_ && (link_->hasReplies() || link_->failure()));
}

void Client::connect() {
    if (!offline())
        return later([this] { listener_.onCallIgnored(Result::WrongState); });
    openLink();
    state_ = State::Connecting;
}

void Client::setAccount(std::int64_t account, std::string_view secret) {
    account_ = account;
    // The key is used from the next `openLink` on; a link already open keeps what it was given.
    key_ = account == 0 ? std::string() : wire::keyOf(secret);
}

void Client::openLink() {
    link_ = std::make_unique<Link>(settings_,
                                   wire::Hello{.appId = settings_.appId,
                                               .appVersion = settings_.appVersion,
                                               .account = account_,
                                               .token = account_ == 0 ? std::string() : wire::tokenIdOf(key_)},
                                   key_);
}

void Client::disconnect() {
    if (!link_)
        return;
    link_->hangUp();
    formerLink_ = std::move(link_);
    state_ = State::Disconnecting;
    // `link_` is already empty by then, so `endLink` only tidies up and reports. Until it runs,
    // the state is neither offline nor in the lobby, and `connect` is refused.
    later([this] { endLink(std::nullopt); });
}

void Client::endLink(std::optional<Result> failure) {
    link_.reset();
    // The state is settled before the listener hears of it, so its handlers see the client
    // offline. `clearRoom` leaves the seat alone.
    state_ = State::Disconnected;
    clearRoom();
    answerLeaves(Result::LinkLost);
    if (failure)
        listener_.onLinkFailed(*failure);
    else
        listener_.onLinkClosed();
}

void Client::create(std::string roomName, RoomOptions options) {
    enter(Entry::Create, wire::Create{playerName_, std::move(roomName), std::move(options)});
}

void Client::join(std::string roomName) {
    enter(Entry::Join, wire::Join{playerName_, std::move(roomName)});
}

void Client::joinRandom(Properties filter) {
    enter(Entry::JoinRandom, wire::JoinRandom{playerName_, std::move(filter)});
}

void Client::enter(Entry entry, const wire::Request& request) {
    if (!inLobby())
        return later([this, entry] { listener_.onEntry(entry, Result::WrongState); });
    if (!trySend(request))
        return later([this, entry] { listener_.onEntry(entry, Result::TooLarge); });
    // The old seat is given up only once the request has gone out, so a refused call still leaves
    // it for `rejoin`.
    seat_.reset();
    entry_ = entry;
    state_ = State::Entering;
}

void Client::rejoin() {
    if (!offline() && !inLobby())
        return later([this] { listener_.onCallIgnored(Result::WrongState); });
    if (!seat_)
        return later([this] { listener_.onEntry(Entry::Rejoin, Result::RoomGone); });
    if (offline())
        openLink();
    link_->send(wire::encodeRequest(seat_->claim));
    // The claim goes first, then the unconfirmed events in their old order and with their old
    // numbers. They stay queued until the link reports them accepted.
    for (const RaisedEvent& raised : seat_->unconfirmed)
        link_->send(raised.frame);
    entry_ = Entry::Rejoin;
    state_ = State::Entering;
}

void Client::leave(bool keepSeat) {
    if (!busyWithRoom())
        return later([this] { listener_.onExit(Result::NotInRoom); });
    // Further calls are only counted. Three calls send one request, and `answerLeaves` later gives
    // the real result once and `NotInRoom` twice.
    if (leavesToAnswer_++ > 0)
        return;
    trySend(wire::Leave{keepSeat});
    keepSeat_ = keepSeat;
    state_ = State::Leaving;
}

void Client::answerLeaves(Result result) {
    // Only the first of several calls to `leave` did anything.
    for (int count = std::exchange(leavesToAnswer_, 0); count > 0; --count)
        listener_.onExit(std::exchange(result, Result::NotInRoom));
}

void Client::raise(Event event) {
    const bool away = !busyWithRoom();
    // During a rejoin the seat exists and the state is `Entering`, so events go out behind the
    // claim. When away, a cached event is just queued, for `rejoin` to send.
    if (!seat_ || state_ == State::Leaving || (away && !event.cached))
        return later([this] { listener_.onNotSent(Result::NotInRoom); });
    // An event that proves too large has used up its number, so numbers rise but may have gaps.
    std::string frame = wire::encodeRequest(wire::Raise{++eventsRaised_, std::move(event)});
    if (frame.size() > wire::MAX_REQUEST_SIZE)
        return later([this] { listener_.onNotSent(Result::TooLarge); });
    if (!away)
        link_->send(frame);
    seat_->unconfirmed.push_back({eventsRaised_, std::move(frame)});
}

void Client::forget(std::uint8_t code) {
    // `handled` travels along to mark how far the listener has got, so that later events are
    // spared.
    if (inRoom())
        link_->sendLater(wire::encodeRequest(wire::Forget{code, seat_->claim.handled}));
}

void Client::setProperties(const Properties& changes) {
    if (changeRoom(wire::SetProperties{changes}))
        room_.setProperties(changes);
}

void Client::setAccess(bool visible, bool open) {
    const wire::SetAccess access{visible, open};
    // Applies the change locally through the same handler that serves the relay's own updates.
    if (changeRoom(access))
        handle(access);
}

void Client::call(std::string procedure) {
    const auto fail = [this, &procedure](Result reason) {
        // The name is copied into the report, which runs after this call has returned.
        later([this, procedure, reason] { listener_.onAnswer(procedure, reason, {}); });
    };
    if (!inLobby() && !inRoom())
        return fail(Result::WrongState);
    if (!trySend(wire::Call{procedure}))
        fail(Result::TooLarge);
}

bool Client::changeRoom(const wire::Request& request) {
    if (inRoom() && trySend(request))
        return true;
    // In a room, only the size can have stopped the request, which tells the two reasons apart.
    later([this, reason = inRoom() ? Result::TooLarge : Result::NotInRoom] { listener_.onNotSent(reason); });
    return false;
}

bool Client::trySend(const wire::Request& request) {
    const std::string frame = wire::encodeRequest(request);
    if (frame.size() > wire::MAX_REQUEST_SIZE)
        return false;
    link_->send(frame);
    return true;
}

void Client::clearRoom() {
    room_ = {};
    playerNumber_ = 0;
}

} // namespace rooms
