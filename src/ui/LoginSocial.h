#pragma once

// The login to the social network, which either signs a player in or links an account to one who is signed in.

#include "net/Usuario.h"
#include "ui/Alertas.h"

namespace kwizendor {

struct LoginSocial {
    /// The class named in the log lines.
    std::string quien;
    /// Of the platform layer's replies.
    std::string grupo;
    /// The server action that is told of the account.
    const char* accion;
    /// Gets the server's answer. Any failure on the way ends in an alert instead.
    std::function<void(const Usuario&)> recibir;
};

/// Keeps the screen under the loading overlay until the platform layer and then the server have answered.
void hacerLoginSocial(Alertas& pantalla, const LoginSocial& login);

} // namespace kwizendor
