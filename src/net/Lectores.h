#pragma once

// Readers of the JSON shapes that several beans have in common.

#include "core/DatosPartida.h"
#include "core/Pregunta.h"
#include "net/ValorJson.h"

namespace kwizendor {

/// None when the value is not an object.
Estrellas leerEstrellas(ValorJson objeto);
/// The stars of each opponent.
std::vector<Estrellas> leerEstrellasMulti(ValorJson lista);
/// One number for each round of a question duel: four at most.
std::vector<int> leerPorRonda(ValorJson lista);
/// One number for each opponent of a board game: five at most.
std::vector<int> leerPorContrario(ValorJson lista);
/// The three-in-a-row board, row by row: nine cells at most.
std::vector<Casilla3R> leerCasillas3R(ValorJson lista);

/// One of the integer readings of `ValorJson`.
using LecturaNumero = int (ValorJson::*)(int) const;

/// A question without its error counts. Answers differ in how they write its numbers.
Pregunta leerPregunta(ValorJson objeto, LecturaNumero lectura);

} // namespace kwizendor
