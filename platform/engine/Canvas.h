#pragma once

// What nodes draw on. Rectangles are in design pixels of the screen.

#include "engine/Geometry.h"

namespace engine {

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(const Rect& area, Color color) = 0;
    /// Narrows what is drawn to `area`, until the matching `popClip`.
    virtual void pushClip(const Rect& area) = 0;
    virtual void popClip() = 0;
};

} // namespace engine
