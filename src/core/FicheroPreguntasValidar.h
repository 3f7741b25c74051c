#pragma once

// Other players' questions that wait for the player's rating in the question factory.

#include "core/ColaPreguntas.h"

namespace kwizendor {

class FicheroPreguntasValidar {
public:
    static constexpr int MIN_NUM_PREGUNTAS = 1;

    static void guardarPreguntas(const std::vector<Pregunta>& preguntas, int categoria, std::string_view idioma) {
        cola(categoria, idioma).anadir(preguntas);
    }
    static int obtenerNumPreg(int categoria, std::string_view idioma) { return cola(categoria, idioma).contar(); }
    /// Removes the oldest `n` and returns them; fewer when the queue is short or damaged.
    static std::vector<Pregunta> obtenerPreguntas(int categoria, std::string_view idioma, int n) {
        return cola(categoria, idioma).sacar(n);
    }

private:
    static ColaPreguntas cola(int categoria, std::string_view idioma) {
        return {"preguntas_validar", categoria, idioma};
    }
};

} // namespace kwizendor
