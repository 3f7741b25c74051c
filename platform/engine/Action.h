#pragma once

// Actions: what a node does over time, as a list of steps that run one after another.
//
//     die.run({act::wait(0.2s), act::moveTo(0.5s, centre, Ease::BackOut), act::call([this] { roll(); })});

#include "engine/Clock.h"
#include "engine/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

enum class Ease {
    Linear,
    /// Overshoots its end and settles back.
    BackOut,
    /// Slows down towards its end.
    Out
};

struct Step {
    /// Told how far the step has come, from 0 to 1; the last call is with exactly 1.
    using Progress = std::function<void(float)>;

    Seconds duration{};
    /// Runs when the step's turn comes, so that it starts from the node's state at that moment.
    std::function<Progress(Node&)> begin;
};

namespace act {

Step wait(Seconds duration);
Step call(std::function<void()> function);
/// Removes the node from its parent.
Step detach();
Step moveTo(Seconds duration, Vec2 position, Ease ease = Ease::Linear);
Step scaleTo(Seconds duration, Vec2 scale);
Step scaleTo(Seconds duration, float scale);
Step fadeTo(Seconds duration, std::uint8_t opacity);
/// Hands `apply` a number that goes from `from` to `to`.
Step tween(Seconds duration, float from, float to, Ease ease, std::function<void(float)> apply);

} // namespace act

/// A list of steps under way on one node.
class Action {
public:
    Action(std::vector<Step> steps, bool repeats, std::string key);

    /// Runs as many steps as fit into `elapsed`. A step may stop this action or remove the node.
    void advance(Node& node, Seconds elapsed);
    void stop() { over_ = true; }
    bool isOver() const { return over_; }
    const std::string& key() const { return key_; }

private:
    /// True when the current step has ended.
    bool advanceStep(Node& node);

    std::vector<Step> steps_;
    std::string key_;
    bool repeats_;
    bool over_;
    std::size_t current_ = 0;
    bool begun_ = false;
    Step::Progress progress_;
    Seconds inStep_{};
};

} // namespace engine
