#pragma once

// Where and how a question and its four answers are written, in a game and in the question factory alike.

#include "core/Pregunta.h"
#include "core/Utilidades.h"
#include "ui/Maqueta.h"

#include <fmt/core.h>

#include <array>

namespace kwizendor {

inline constexpr std::array TEXTOS_RESPUESTA{&Pregunta::res1, &Pregunta::res2, &Pregunta::res3, &Pregunta::res4};
/// Of the answer boxes' centres.
inline constexpr std::array ALTURAS_RESPUESTA{430.F, 330.F, 230.F, 130.F};
/// The middle of an answer box's face, in the box's own space.
inline constexpr Punto CENTRO_RESPUESTA{220, 46};

inline Letra letraDePregunta(int tamanoNominal) {
    return Letra::texto(tamanoNominal).negra().caja({400, 200}).centrada().aMediaAltura();
}

inline Letra letraDeRespuesta(int tamanoNominal) {
    return Letra::texto(tamanoNominal).negra().caja({380, 66}).centrada().aMediaAltura();
}

/// Longer answers, counted in bytes, get smaller letters.
inline int tamanoDeRespuesta(std::string_view respuesta) {
    return respuesta.size() < 26 ? 30 : respuesta.size() < 36 ? 26 : 22;
}

inline Letra letraDeRespuesta(std::string_view respuesta) {
    return letraDeRespuesta(tamanoDeRespuesta(respuesta));
}

inline std::string textoDeAutor(const Pregunta& pregunta) {
    return fmt::format("{}:  {}", Utilidades::obtenerCadenaIdioma("autor"), pregunta.autor);
}

} // namespace kwizendor
