#pragma once

// A network that loses requests and answers, holds them back, and at will cuts and alters answers.

#include "support/TestApp.h"

#include <random>

namespace kwizendor {

class BadNetwork {
public:
    /// Without `garbles`, requests and answers are only lost and delayed.
    BadNetwork(support::TestApp& app, std::uint32_t seed, bool garbles) : app_(app), random_(seed), garbles_(garbles) {
        app.network().script(support::TestNetwork::ANY,
                             [this](const std::string& body, const auto& server) { return transfer(body, server); });
    }

    ~BadNetwork() { app_.network().clearRules(); }
    BadNetwork(const BadNetwork&) = delete;
    BadNetwork& operator=(const BadNetwork&) = delete;

    /// Now and then holds every request back for a while: one call for each input.
    void step() {
        if (heldFrames_ > 0 && --heldFrames_ == 0)
            app_.network().setHeld(false);
        else if (heldFrames_ == 0 && chance(0.01)) {
            heldFrames_ = 1 + static_cast<int>(random_() % 400);
            app_.network().setHeld(true);
        }
    }

    /// Lets the held requests go.
    void quieten() {
        heldFrames_ = 0;
        app_.network().setHeld(false);
    }

private:
    std::string transfer(const std::string& body, const support::TestNetwork::Server& server) {
        if (chance(0.1))
            return {};
        const std::string answer = server(body);
        if (chance(0.1))
            return {};
        if (garbles_ && chance(0.05))
            return answer.substr(0, random_() % (answer.size() + 1));
        if (garbles_ && chance(0.08))
            return retype(answer);
        return answer;
    }

    /// One member of the answer, of another type.
    std::string retype(const std::string& answer) {
        engine::Value parsed = support::fromJson(answer);
        if (!parsed.isMap() || parsed.asMap().empty())
            return answer;
        engine::ValueMap members = parsed.asMap();
        auto member = std::next(members.begin(), static_cast<long>(random_() % members.size()));
        static const std::array<engine::Value, 6> others{engine::Value(),
                                                         engine::Value(true),
                                                         engine::Value(-7),
                                                         engine::Value("x"),
                                                         engine::Value(engine::ValueList{1}),
                                                         engine::Value(engine::ValueMap{{"a", 1}})};
        member->second = others[random_() % others.size()];
        return support::toJson(members);
    }

    bool chance(double probability) { return std::uniform_real_distribution<double>(0, 1)(random_) < probability; }

    support::TestApp& app_;
    std::mt19937 random_;
    bool garbles_;
    int heldFrames_ = 0;
};

} // namespace kwizendor
