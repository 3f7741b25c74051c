#pragma once

// Follows one touch on a scrolling view, and tells a drag from a tap by an unsteady hand.

#include "engine/Geometry.h"

#include <cmath>
#include <utility>

namespace engine {

class Drag {
public:
    Drag() = default;
    explicit Drag(Vec2 start) : start_(start), last_(start) {}

    /// How far to scroll for this move, in pixels of the screen: nothing while the touch may still be a tap.
    Vec2 moveTo(Vec2 point) {
        const Vec2 travel = point - start_;
        dragging_ = dragging_ || std::hypot(travel.x, travel.y) > TAP_RADIUS;
        return dragging_ ? point - std::exchange(last_, point) : Vec2{};
    }

    bool isDragging() const { return dragging_; }
    Vec2 travel() const { return last_ - start_; }

private:
    static constexpr float TAP_RADIUS = 14;

    Vec2 start_;
    Vec2 last_;
    bool dragging_ = false;
};

} // namespace engine
