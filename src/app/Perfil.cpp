/*
 * Gives each server a data folder of its own and holds a lock on it for as long as the Perfil
 * lives. The constructor makes the folder, restricts it to its owner, opens the lock file and
 * locks it, and throws at the first step that fails.
 */
#include "app/Perfil.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>

namespace kwizendor {
namespace {

/// Percent-encoded, so that two addresses never share a name.
std::string nombreDePerfil(const std::string& servidor) {
    if (servidor.empty())
        return "local";
    std::string nombre;
    // The percent sign is encoded as well, which keeps names distinct, and so is the slash, which
    // keeps each name a single folder: "a/b" becomes "a%2Fb".
    for (const unsigned char letra : servidor)
        nombre += std::isalnum(letra) || letra == '.' || letra == '-' ? std::string(1, static_cast<char>(letra))
                                                                      : fmt::format("%{:02X}", letra);
    return nombre;
}

} // namespace

Perfil::SinEscribir::SinEscribir(std::string carpeta, std::string motivo)
    : std::runtime_error(fmt::format("cannot write to {}: {}", carpeta, motivo)), carpeta(std::move(carpeta)),
      motivo(std::move(motivo)) {}

Perfil::EnUso::EnUso(std::string carpeta)
    : std::runtime_error(fmt::format("another Kwizendor is using {}; give this one a --data-dir of its own", carpeta)),
      carpeta(std::move(carpeta)) {}

Perfil::Perfil(const std::string& carpetaDatos, const std::string& servidor)
    : carpeta_(std::filesystem::absolute(carpetaDatos) / nombreDePerfil(servidor)) {
    std::error_code error;
    std::filesystem::create_directories(carpeta_, error);
    if (!error)
        std::filesystem::permissions(carpeta_, std::filesystem::perms::owner_all, error);
    if (!error)
        cerrojo_ = open((carpeta_ + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The descriptor is still -1 if an earlier step failed, and then error holds the reason;
    // otherwise open left it in errno.
    if (cerrojo_ < 0)
        throw SinEscribir(carpeta_, error ? error.message() : std::strerror(errno));

    if (flock(cerrojo_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(cerrojo_);
        throw EnUso(carpeta_);
    }
}

Perfil::~Perfil() {
    close(cerrojo_);
}

} // namespace kwizendor
