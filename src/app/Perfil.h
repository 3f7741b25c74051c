#pragma once

// The data folder for one server, so that no token ever goes to another. One game at a time may use it.

#include <stdexcept>
#include <string>

namespace kwizendor {

class Perfil {
public:
    /// The folder cannot be made, or written to.
    struct SinEscribir : std::runtime_error {
        SinEscribir(std::string carpeta, std::string motivo);

        std::string carpeta;
        std::string motivo;
    };
    /// Another game holds the folder.
    struct EnUso : std::runtime_error {
        explicit EnUso(std::string carpeta);

        std::string carpeta;
    };

    /// `servidor` is empty for the server inside the game. Throws `SinEscribir` or `EnUso`, each with a line fit to
    /// show.
    Perfil(const std::string& carpetaDatos, const std::string& servidor);
    Perfil(const Perfil&) = delete;
    Perfil& operator=(const Perfil&) = delete;
    ~Perfil();

    const std::string& carpeta() const { return carpeta_; }

private:
    std::string carpeta_;
    /// A locked file's descriptor. The system drops the lock however the process ends.
    int cerrojo_ = -1;
};

} // namespace kwizendor
