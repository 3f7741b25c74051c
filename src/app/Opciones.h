#pragma once

// The game's command line.

#include <cstdint>
#include <optional>
#include <string>

namespace kwizendor {

struct Opciones {
    /// The endpoint in full; empty to run a server inside the game.
    std::string servidor;
    /// Empty for the relay that goes with the server.
    std::string hostTiempoReal;
    std::uint16_t puertoTiempoReal = 0;
    std::string ficheroCA;
    std::string carpetaDatos;
    bool detallado = false;

    /// Nothing when the help or the version was asked for, and has been printed. Throws `std::runtime_error`, with a
    /// line fit to show, for a bad option.
    static std::optional<Opciones> leer(int argc, const char* const* argv);
};

} // namespace kwizendor
