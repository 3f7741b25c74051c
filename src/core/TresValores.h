#pragma once

// One row of the ranking of games won and lost against friends.

#include <string>

namespace kwizendor {

struct TresValores {
    std::string nombre = "0";
    /// Games that the player won against this friend.
    std::string ganadas = "0";
    std::string perdidas = "0";
};

} // namespace kwizendor
