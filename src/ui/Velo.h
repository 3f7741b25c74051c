#pragma once

// The black backdrop of a popup or an overlay. It covers the screen and keeps touches, the wheel and the keyboard from
// whatever lies behind it.

#include "engine/ColorLayer.h"

namespace kwizendor {

class Velo : public engine::ColorLayer {
public:
    /// The z-order of every popup and of the loading overlay; the later one lies on top.
    static constexpr int Z = 100;

    explicit Velo(std::uint8_t opacidad);

protected:
    bool isModal() const override { return true; }
};

} // namespace kwizendor
