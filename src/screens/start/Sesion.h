#pragma once

// Where every way of signing in ends.

#include "net/Usuario.h"

namespace kwizendor {

/// How often a request that signs in is posted again.
inline constexpr int REENVIOS_AL_ENTRAR = 20;

/// The log line of an account that the server has accepted.
void anotarCuenta(const Usuario& cuenta);

/// Stores the account of the server's answer as the signed-in player, and opens the main screen.
void empezarSesion(const Usuario& cuenta, std::string_view nombre);

} // namespace kwizendor
