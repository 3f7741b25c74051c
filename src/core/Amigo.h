#pragma once

// One user in a list of friends, enemies or search results.

#include <string>

namespace kwizendor {

struct Amigo {
    int idUsuario = 0;
    std::string nombre;
    /// The identifier on the social network; empty in the server's lists.
    std::string idFB{};

    bool operator==(const Amigo&) const = default;
};

} // namespace kwizendor
