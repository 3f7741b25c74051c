#pragma once

// The stops of the screen tour. Each area of the game lists its own, in a file of this folder.

#include "support/TestApp.h"

namespace tour {

/// Names of the greatest length that an account may have, in wide letters.
inline constexpr const char* LONG_NAME = "Maximiliane_W";
inline constexpr const char* OTHER_LONG_NAME = "Wolfgang_Mumm";

/// From now on `named` gives each name the widest that an account may have in its place.
void useWidestNames();
/// A player's name as the stops write it; in the tour of the widest names, the same 13 capitals as wide as any for
/// each name the stops write, and a different one for each different name.
std::string named(std::string_view written);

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
