/*
 * Queues the game's requests until a frame delivers them, then answers each from the first
 * matching rule with uses left, or else from the real server. Dropping, refusing, editing and the
 * like are scripts built on `script`, while stalls and overflows are faults that `transfer`
 * handles itself. A body is recorded when it is sent, so a test can see a request before its
 * answer.
 */
#include "support/TestNetwork.h"

#include <algorithm>

namespace support {

namespace {

engine::HttpResponse failure(std::string error) {
    return {.error = std::move(error)};
}

/// An empty body stands for a failed transfer.
engine::HttpResponse arrival(std::string body) {
    if (body.empty())
        return failure("no connection");
    return {.succeeded = true, .status = 200, .body = std::move(body)};
}

} // namespace

void TestNetwork::script(std::string action, Script script, int times) {
    addRule({std::move(action), std::move(script), times});
}

void TestNetwork::stall(std::string action, int times) {
    addRule({.action = std::move(action), .times = times, .fault = Fault::Stall});
}

void TestNetwork::overflow(std::string action, int times) {
    addRule({.action = std::move(action), .times = times, .fault = Fault::Overflow});
}

// The server never sees the request, unlike with `loseAnswer`, where it acts on it and only the
// reply is missing.
void TestNetwork::drop(std::string action, int times) {
    const auto nothing = [](const std::string&, const Server&) { return std::string(); };
    script(std::move(action), nothing, times);
}

void TestNetwork::loseAnswer(std::string action, int times) {
    const auto lose = [](const std::string& body, const Server& server) {
        server(body);
        return std::string();
    };
    script(std::move(action), lose, times);
}

void TestNetwork::refuse(std::string action, const std::string& message, int times) {
    answer(std::move(action), {{"correcto", "false"}, {"mensaje", message}}, times);
}

void TestNetwork::answer(std::string action, engine::ValueMap members, int times) {
    // `emplace` leaves an existing entry alone, so the "false" that `refuse` passes in stands.
    members.emplace("correcto", "true");
    const auto fixed = [text = toJson(members)](const std::string&, const Server&) { return text; };
    script(std::move(action), fixed, times);
}

// The server really handles the request; the change applies to its parsed answer alone.
void TestNetwork::edit(std::string action, std::function<void(engine::ValueMap&)> change, int times) {
    const auto edited = [change = std::move(change)](const std::string& body, const Server& server) {
        engine::ValueMap members = fromJson(server(body)).asMap();
        change(members);
        return toJson(members);
    };
    script(std::move(action), edited, times);
}

std::vector<engine::Value> TestNetwork::sent(std::string_view action) const {
    std::vector<engine::Value> found;
    std::ranges::copy_if(record_, std::back_inserter(found), [action](const auto& request) {
        // An empty action takes every recorded request.
        return action.empty() || request["accion"].asText() == action;
    });
    return found;
}

engine::Value TestNetwork::lastSent(std::string_view action) const {
    const auto found = sent(action);
    return found.empty() ? engine::Value() : found.back();
}

// Holds what a script gave as well as what the server did. After an overflow it is the full
// answer, which the game did not get; a stall leaves the earlier one in place.
engine::Value TestNetwork::lastAnswer(std::string_view action) const {
    const auto found = lastAnswers_.find(action);
    return found == lastAnswers_.end() ? engine::Value() : fromJson(found->second);
}

void TestNetwork::enqueue(engine::HttpRequest request, engine::HttpReceiver receiver) {
    // Recorded before the request is moved into the queue. One without a body leaves no record,
    // and `respond` fails it.
    if (request.body)
        record_.push_back(fromJson(*request.body));
    queue_.push_back({std::move(request), std::move(receiver)});
}

void TestNetwork::sendNow(engine::HttpRequest request, engine::HttpReceiver receiver) {
    // This waits for a delivery too, so the receiver is not called before the method returns.
    enqueue(std::move(request), std::move(receiver));
}

void TestNetwork::deliver() {
    if (held_)
        return;
    // The queue is emptied first, so a request that a receiver makes joins a new queue and waits
    // for the next delivery.
    for (const Pending& pending : std::exchange(queue_, {}))
        respond(pending);
}

void TestNetwork::deliverInBackground() {
    if (held_)
        return;
    // Requests are answered only after the queue has been sorted out, as a receiver may add to it.
    // Those that cannot run in the background keep their order there.
    std::deque<Pending> due;
    std::erase_if(queue_, [&](Pending& pending) {
        // Read before the move below, which may leave the receiver empty.
        const bool awake = pending.receiver.inBackground;
        if (awake)
            due.push_back(std::move(pending));
        return awake;
    });
    for (const Pending& pending : due)
        respond(pending);
}

void TestNetwork::respond(const Pending& pending) {
    pending.receiver(pending.request.body ? transfer(pending.request) : failure("no connection"));
}

engine::HttpResponse TestNetwork::transfer(const engine::HttpRequest& request) {
    const std::string& body = *request.body;
    const std::string action = fromJson(body)["accion"].asText();
    // An empty action matches any request. Rules that are used up stay in the list and are passed
    // over.
    const auto rule = std::ranges::find_if(
        rules_, [&](const Rule& each) { return each.times > 0 && (each.action.empty() || each.action == action); });
    if (rule == rules_.end())
        return arrival(lastAnswers_[action] = server_(body));
    // Counted before the rule is carried out, so a request made meanwhile finds the right number
    // left.
    --rule->times;
    switch (rule->fault) {
    case Fault::Stall:
        // Passes the request's whole read timeout on the calendar, without asking the server.
        wait_(request.readTimeout);
        return failure("timed out");
    case Fault::Overflow:
        // The server acts on the request, although the game is told that the answer was too long.
        lastAnswers_[action] = server_(body);
        return {.error = "too long", .tooLong = true};
    case Fault::None:
        break;
    }
    // Copied, so that a script which adds rules while it runs cannot disturb itself.
    const Script script = rule->script;
    return arrival(lastAnswers_[action] = script(body, server_));
}

} // namespace support
