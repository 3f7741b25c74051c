#pragma once

// The HTTP client of a test: it hands each request to the server in the next frame, keeps a record, and fails or
// answers by script where told to.

#include "engine/Http.h"
#include "support/Json.h"

#include <deque>
#include <limits>

namespace support {

class TestNetwork : public engine::Http {
public:
    using Server = std::function<std::string(const std::string& body)>;
    /// Gives the answer's body; an empty one is a failed transfer.
    using Script = std::function<std::string(const std::string& body, const Server& server)>;

    static constexpr int ALWAYS = std::numeric_limits<int>::max();
    /// In place of an action's name.
    static constexpr const char* ANY = "";

    /// Time that a transfer takes passes through `wait`.
    TestNetwork(Server server, std::function<void(engine::Seconds)> wait)
        : server_(std::move(server)), wait_(std::move(wait)) {}

    // Each rule applies to the next `times` requests of the action; the oldest that applies is used.

    void script(std::string action, Script script, int times = ALWAYS);
    /// The request never reaches the server.
    void drop(std::string action, int times = ALWAYS);
    /// The server acts, but its answer is lost.
    void loseAnswer(std::string action, int times = ALWAYS);
    void refuse(std::string action, const std::string& message, int times = ALWAYS);
    /// A success with these members, without asking the server.
    void answer(std::string action, engine::ValueMap members, int times = ALWAYS);
    /// The server never answers: the transfer fails when its time-out has passed. The server never sees it.
    void stall(std::string action, int times = ALWAYS);
    /// The server acts, and its answer is longer than the client takes.
    void overflow(std::string action, int times = ALWAYS);
    /// Alters the server's own answer.
    void edit(std::string action, std::function<void(engine::ValueMap&)> change, int times = ALWAYS);
    void clearRules() { rules_.clear(); }

    /// While held, requests wait unsent.
    void setHeld(bool held) { held_ = held; }
    bool isIdle() const { return queue_.empty() || held_; }
    /// Forgets the waiting requests, as the end of the process would.
    void abandon() { queue_.clear(); }

    /// Every request of that action posted so far, oldest first.
    std::vector<engine::Value> sent(std::string_view action = ANY) const;
    /// Null when there was none.
    engine::Value lastSent(std::string_view action) const;
    /// The server's latest answer to that action; null when there was none.
    engine::Value lastAnswer(std::string_view action) const;
    void clearRecord() { record_.clear(); }

    void enqueue(engine::HttpRequest request, engine::HttpReceiver receiver) override;
    void sendNow(engine::HttpRequest request, engine::HttpReceiver receiver) override;
    void deliver() override;
    void deliverInBackground() override;

private:
    enum class Fault { None, Stall, Overflow };
    struct Rule {
        std::string action;
        Script script;
        int times;
        Fault fault = Fault::None;
    };
    struct Pending {
        engine::HttpRequest request;
        engine::HttpReceiver receiver;
    };

    engine::HttpResponse transfer(const engine::HttpRequest& request);
    void respond(const Pending& pending);
    void addRule(Rule rule) { rules_.push_back(std::move(rule)); }

    Server server_;
    std::function<void(engine::Seconds)> wait_;
    std::vector<Rule> rules_;
    std::deque<Pending> queue_;
    std::vector<engine::Value> record_;
    std::map<std::string, std::string, std::less<>> lastAnswers_;
    bool held_ = false;
};

} // namespace support
