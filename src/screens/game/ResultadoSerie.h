#pragma once

// What a set of questions has come to, as the server is to hear of it. It is worked out afresh before each question
// and once more at the end, from the set and the game alone; the question popup stores, sends and applies it.

#include "core/DatosPartida.h"
#include "net/DatosListaJugadas.h"

#include <array>
#include <optional>

namespace kwizendor {

/// Element i belongs to category i + 1.
using PorCategoria = std::array<int, Constantes::NUM_CATEGORIAS>;

/// A set as far as it has gone.
struct Serie {
    /// Who sends the result.
    int idUsuario = 0;
    /// The screen hears of each answer, and nothing is stored or sent.
    bool porRespuesta = false;
    // What a set of the board is about.
    bool esEstrella = false;
    bool esReto = false;
    bool esRondaFinal = false;
    /// The opponent picked among several; 0 for none.
    int idContrinSelec = 0;

    /// Not yet answered, the one on display included.
    int restantes = 0;
    int aciertos = 0;
    /// The hits and misses that no request has carried yet.
    PorCategoria aciertosCat{};
    PorCategoria fallosCat{};
    /// 1 where the set's question of that category was answered right.
    PorCategoria respuestas{};
    /// The set's first question, which is a board square's only one.
    int categoria = 0;
    int idPregunta = 0;
};

struct ResultadoSerie {
    /// The result is kept in the local store until the server has it: not in practice, nor answer by answer.
    bool seGuarda = false;
    /// Without the envelope. None where the server need not hear of the set, and the stored result is cleared.
    std::optional<DatosListaJugadas> peticion;
    /// The set's category.
    int categoria = 0;
    /// Whether the player now holds that category's star; none when it stays as it was.
    std::optional<bool> estrella;
    /// A right answer took that star from the opponent, or from the one picked among several.
    bool robo = false;
};

ResultadoSerie resultadoDeSerie(const Serie& serie, const DatosPartida& partida);
/// A board square's one question is stored as missed before it is answered.
bool cuentaFalloPorAdelantado(const Serie& serie, const DatosPartida& partida);

/// Adds "aciertoCat1" to "falloCat7".
void anadirRecuento(BaseBean& peticion, const PorCategoria& aciertosCat, const PorCategoria& fallosCat);

} // namespace kwizendor
