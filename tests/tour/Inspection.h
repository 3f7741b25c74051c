#pragma once

// What a machine can tell about the looks of a screen.

#include "support/TestApp.h"

#include <set>

namespace tour {

/// Watches the game from its construction on.
class Inspection {
public:
    explicit Inspection(const support::TestApp& app);
    ~Inspection();

    /// Missing pictures and texts so far, and the labels now in view that are cut off, leave the screen, overlap or
    /// lack contrast.
    std::vector<std::string> faults() const;

private:
    const support::TestApp& app_;
    std::set<std::string> missingKeys_;
};

} // namespace tour
