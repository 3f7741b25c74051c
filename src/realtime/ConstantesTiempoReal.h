#pragma once

// What both devices of a live duel must agree on: the properties of a room and the codes of the events.

#include <cstdint>

namespace kwizendor {

/// Text. An open room's own name, or the lower-case name of the player that the room is addressed to.
constexpr const char* PROPIEDAD_NOMBRE = "nombre";
/// Integer: `SALA_ABIERTA` or `SALA_DIRIGIDA`.
constexpr const char* PROPIEDAD_TIPO = "tipo";
/// Integer: the game mode.
constexpr const char* PROPIEDAD_TIPO_PARTIDA = "tipo_partida";
/// Text: the language of the questions.
constexpr const char* PROPIEDAD_IDIOMA = "idioma";
/// Text: the names of the players, separated by ";".
constexpr const char* PROPIEDAD_NAMES = "names";

constexpr int SALA_ABIERTA = 1;
constexpr int SALA_DIRIGIDA = 2;

enum CodigoEvento : std::uint8_t {
    EVENTO_UNIDO = 1,
    EVENTO_EMPEZAR = 2,
    EVENTO_EMPEZAR_RONDA = 3,
    EVENTO_MOVIMIENTO = 4,
    EVENTO_REVANCHA = 5,
    EVENTO_REJOIN = 6,
    EVENTO_PING = 7,
    EVENTO_RESPUESTA_PREGUNTA = 8,
};

} // namespace kwizendor
