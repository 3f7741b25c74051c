#pragma once

// One cell of the three-in-a-row board, with its texts as the server sends them.

#include <string>

namespace kwizendor {

struct Casilla3R {
    /// The player who holds the cell; "0" while it is free.
    std::string idUsuario;
    std::string categoria;
    std::string aciertos;
    /// The marker on the cell: 1 won, 2 not won, 3 changed colour; any other value for none.
    int icono = 0;

    bool operator==(const Casilla3R&) const = default;
};

} // namespace kwizendor
