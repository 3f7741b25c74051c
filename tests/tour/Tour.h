#pragma once

// The stops of the screen tour. Each area of the game lists its own, in a file of this folder.

#include "support/TestApp.h"

namespace tour {

/// Names of the greatest length that an account may have, in wide letters.
inline constexpr const char* LONG_NAME = "Maximiliane_W";
inline constexpr const char* OTHER_LONG_NAME = "Wolfgang_Mumm";

struct Stop {
    /// Lower case with underscores; it starts the picture's file name.
    std::string name;
    /// Leads a freshly launched game to what is to be seen.
    std::function<void(support::TestApp&)> reach;
};

/// Defining one adds its stops to the tour.
struct Route {
    Route(std::initializer_list<Stop> stops) { all().insert(all().end(), stops); }

    static std::vector<Stop>& all() {
        static std::vector<Stop> stops;
        return stops;
    }
};

} // namespace tour
