/*
 * Builds timed steps and plays them on a node. Each act function packs a duration with a begin
 * function, and what begin returns applies one moment of the change. Action::advance adds the
 * frame's time to inStep_ and calls advanceStep until a step is left unfinished, so time that one
 * step leaves over goes to the next.
 */
#include "engine/Action.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Absorbs the rounding in a sum of frame times, so that ten frames of 0.01 s end a step of 0.1 s.
constexpr Seconds TOLERANCE{1e-9};

float eased(Ease ease, float t) {
    constexpr float OVERSHOOT = 1.70158F;
    const float left = 1 - t;
    switch (ease) {
    case Ease::BackOut:
        // Halfway, left is 0.5 and the result is about 1.09, past the target; at t = 1 left is 0,
        // so it lands on exactly 1.
        return 1 + left * left * (OVERSHOOT - (OVERSHOOT + 1) * left);
    case Ease::Out:
        return 1 - left * left * left;
    case Ease::Linear:
        break;
    }
    return t;
}

// std::lerp extrapolates, so an eased value above 1 carries the point beyond `to`.
Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// The effect runs in begin, and the empty Progress tells advanceStep that there is nothing more to
// apply.
Step instantly(std::function<void(Node&)> effect) {
    return {{}, [effect = std::move(effect)](Node& node) {
                effect(node);
                return Step::Progress();
            }};
}

} // namespace

Step act::wait(Seconds duration) {
    return {duration, {}};
}

Step act::call(std::function<void()> function) {
    return instantly([function = std::move(function)](Node&) { function(); });
}

Step act::detach() {
    return instantly(&Node::detach);
}

Step act::moveTo(Seconds duration, Vec2 position, Ease ease) {
    return {duration, [=](Node& node) -> Step::Progress {
                return [=, &node, from = node.position()](float t) {
                    node.setPosition(mix(from, position, eased(ease, t)));
                };
            }};
}

Step act::scaleTo(Seconds duration, Vec2 scale) {
    return {duration, [=](Node& node) -> Step::Progress {
                return [=, &node, from = node.scale()](float t) { node.setScale(mix(from, scale, t)); };
            }};
}

Step act::scaleTo(Seconds duration, float scale) {
    return scaleTo(duration, Vec2{scale, scale});
}

Step act::fadeTo(Seconds duration, std::uint8_t opacity) {
    return {duration, [=](Node& node) -> Step::Progress {
                return [=, &node, from = node.opacity()](float t) {
                    node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, opacity, t))));
                };
            }};
}

Step act::tween(Seconds duration, float from, float to, Ease ease, std::function<void(float)> apply) {
    return {duration, [=, apply = std::move(apply)](Node&) -> Step::Progress {
                return [=](float t) { apply(std::lerp(from, to, eased(ease, t))); };
            }};
}

Action::Action(std::vector<Step> steps, bool repeats, std::string key)
    : steps_(std::move(steps)), key_(std::move(key)), repeats_(repeats), over_(steps_.empty()) {}

// With steps of 0.1 s and 0.2 s, an elapsed 0.25 s ends the first and takes the second to 0.15 /
// 0.2 = 0.75. Since over_ is tested before each step, one that calls stop() keeps the following
// ones from starting.
void Action::advance(Node& node, Seconds elapsed) {
    inStep_ += elapsed;
    while (!over_ && advanceStep(node)) {
        if (++current_ < steps_.size())
            continue;
        current_ = 0;
        if (!repeats_)
            over_ = true;
        // A loop that takes no time goes round once a frame.
        else if (std::ranges::all_of(steps_, [](const Step& step) { return step.duration <= Seconds::zero(); }))
            return;
    }
}

bool Action::advanceStep(Node& node) {
    // This reference is read again after begin and progress_ have run, so steps_ must outlive both
    // calls.
    const Step& step = steps_[current_];
    if (!std::exchange(begun_, true))
        progress_ = step.begin ? step.begin(node) : nullptr;

    const bool ended = inStep_ + TOLERANCE >= step.duration;
    if (progress_)
        progress_(ended ? 1 : static_cast<float>(inStep_ / step.duration));
    if (ended) {
        // Subtracting rather than zeroing keeps a repeating action from drifting.
        inStep_ -= step.duration;
        begun_ = false;
    }
    return ended;
}

} // namespace engine
