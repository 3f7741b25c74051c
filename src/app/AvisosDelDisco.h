#pragma once

// What a phone never has to say, and a desktop must: that the game cannot keep what it saves, and why. Each is said in
// a window of the desktop, in the player's language.

#include "engine/Settings.h"

#include <functional>
#include <string>
#include <vector>

namespace kwizendor {

class AvisosDelDisco {
public:
    /// Shows a finished text to the player.
    using Mostrar = std::function<void(const std::string& texto)>;

    /// Says that a damaged file was set aside, that the disk began to refuse the settings, or that a guest signed in
    /// while it still refused them, each once.
    AvisosDelDisco(engine::Settings& ajustes, Mostrar mostrar);
    AvisosDelDisco(const AvisosDelDisco&) = delete;
    AvisosDelDisco& operator=(const AvisosDelDisco&) = delete;
    ~AvisosDelDisco();

    /// Once a frame.
    void mostrarPendientes();

    /// That the game cannot start, because its folder cannot be written to.
    static std::string carpetaSinEscribir(const std::string& carpeta, const std::string& motivo);
    /// That the game cannot start, because another holds its folder.
    static std::string perfilEnUso(const std::string& carpeta);

private:
    static bool esInvitado();
    void avisarSinGuardar(const std::string& motivo);
    std::string sinGuardar() const;

    engine::Settings& ajustes_;
    Mostrar mostrar_;
    std::vector<std::string> pendientes_;
    std::string motivo_;
    /// Whether the guest has heard, since the disk began to refuse, what that means for the account.
    bool invitadoAvisado_ = false;
};

} // namespace kwizendor
