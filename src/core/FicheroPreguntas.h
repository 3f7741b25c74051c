#pragma once

// The questions fetched ahead of play, so that a question set can start without a request.

#include "core/ColaPreguntas.h"
#include "engine/Log.h"

namespace kwizendor {

class FicheroPreguntas {
public:
    /// With fewer than this, a screen fetches another group first.
    static constexpr int MIN_NUM_PREGUNTAS = 10;

    static void guardarPreguntas(const std::vector<Pregunta>& preguntas, int categoria, std::string_view idioma) {
        cola(categoria, idioma).anadir(preguntas);
    }
    static int obtenerNumPreg(int categoria, std::string_view idioma) {
        const int cuantas = cola(categoria, idioma).contar();
        if (cuantas > 0)
            engine::log("num preguntas {}", cuantas);
        return cuantas;
    }
    /// Removes the oldest `n` and returns them; fewer when the queue is short or damaged.
    static std::vector<Pregunta> obtenerPreguntas(int categoria, std::string_view idioma, int n) {
        return cola(categoria, idioma).sacar(n);
    }

private:
    static ColaPreguntas cola(int categoria, std::string_view idioma) { return {"preguntas", categoria, idioma}; }
};

} // namespace kwizendor
