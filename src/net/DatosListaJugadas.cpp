/*
 * Reads the questions of a challenge in playing order and writes the player's answers into the
 * request.
 */
#include "net/DatosListaJugadas.h"

#include "core/Constantes.h"

#include <array>

namespace kwizendor {
namespace {

/// Which element of "preguntas" is played at each step.
constexpr std::array ORDEN_RETO{6, 2, 4, 3, 1, 5, 0};

} // namespace

std::vector<Pregunta> DatosListaJugadas::getPreguntasReto() const {
    std::vector<Pregunta> preguntas;
    for (const int indice : ORDEN_RETO) {
        // The first question played is element 6, the last element 0. One missing element discards
        // the whole list.
        const ValorJson objeto = miembro("preguntas")[indice];
        if (!objeto.esObjeto())
            return {};
        preguntas.push_back(leerPregunta(objeto, &ValorJson::textoNumerico));
    }
    return preguntas;
}

void DatosListaJugadas::setRespuestas(const std::vector<int>& respuestas) {
    std::vector<std::string> textos;
    // Writes one text per category, whatever came in: {1, 0, 2} starts "1", "0", "0", and missing
    // answers become "0".
    for (std::size_t i = 0; i < Constantes::NUM_CATEGORIAS; ++i)
        textos.emplace_back(i < respuestas.size() && respuestas[i] == 1 ? "1" : "0");
    json().agregar("respuestas", textos);
}

} // namespace kwizendor
