#pragma once

// What the screens of the question factory agree on.

#include "ui/Envio.h"

#include <fmt/core.h>

namespace kwizendor {

/// The defects that a question can be reported for are numbered from 1.
inline constexpr int NUM_TIPOS_ERROR = 6;

inline std::string claveDeError(int tipoErrorPregunta) {
    return fmt::format("la_pregunta_tiene_error_{}", tipoErrorPregunta);
}

/// Only a lost connection is tried again, and all the requests of a screen draw on its one counter.
inline Envio envioDeFabrica(int& numReenvios, std::function<void(const ErrorPeticion&)> alRendirse = {}) {
    constexpr int REENVIOS_POR_PANTALLA = 20;
    return {.reenvios = REENVIOS_POR_PANTALLA,
            .soloSinConexion = true,
            .contador = &numReenvios,
            .alRendirse = std::move(alRendirse)};
}

} // namespace kwizendor
