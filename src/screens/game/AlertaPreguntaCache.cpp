/*
 * Fills the local question cache, category by category, before letting the caller go on.
 * asegurarPreguntas looks for the first category that is short, and pedirGrupo fetches groups for
 * it until the target is reached; control then returns to asegurarPreguntas, which runs seguir
 * once no category is short. Both work on the same counter, reenviosGrupo_.
 */
#include "net/GrupoPreguntas.h"
#include "screens/game/AlertaPregunta.h"

#include <algorithm>

namespace kwizendor {

void AlertaPregunta::asegurarPreguntas(const Reserva& reserva, const Accion& seguir) {
    // An empty list passes both searches, so seguir runs at once.
    if (!std::ranges::all_of(reserva.categorias, esCategoria)) {
        mostrarAlerta(ERROR_PREGUNTAS);
        return;
    }

    const auto escasa =
        std::ranges::find_if(reserva.categorias, [&](int categoria) { return enCache(categoria) < reserva.minimo; });
    reenviosGrupo_ = 0;
    if (escasa == reserva.categorias.end())
        seguir();
    else
        pedirGrupo(*escasa, reserva, seguir);
}

void AlertaPregunta::pedirGrupo(int categoria, const Reserva& reserva, const Accion& seguir) {
    // Captures copies, because the answer can arrive after pedirGrupo has returned.
    const auto recibirGrupoPreguntas = [=, this](const GrupoPreguntas& grupo) {
        const int antes = enCache(categoria);
        FicheroPreguntas::guardarPreguntas(grupo.getPreguntas(), categoria, datosPartida->idioma);
        const int ahora = enCache(categoria);

        // Only a group that makes the cache grow resets the count; the others add up until it
        // passes REENVIOS_CARGA and the alert ends the loop.
        reenviosGrupo_ = ahora > antes ? 0 : reenviosGrupo_ + 1;
        if (ahora >= reserva.objetivo)
            asegurarPreguntas(reserva, seguir);
        else if (reenviosGrupo_ <= REENVIOS_CARGA)
            pedirGrupo(categoria, reserva, seguir);
        else
            mostrarAlerta(ERROR_PREGUNTAS);
    };

    auto peticion = nuevaPeticion<GrupoPreguntas>(Constantes::ACCION_DAME_GRUPO_PREGUNTAS);
    peticion.set("categoria", categoria).set("idioma", datosPartida->idioma);
    pedir<GrupoPreguntas>(peticion.serialize(), recibirGrupoPreguntas,
                          {.reenvios = REENVIOS_CARGA, .contador = &reenviosGrupo_});
}

std::vector<Pregunta> AlertaPregunta::sacarPreguntas(const std::vector<int>& categorias, int porCategoria) const {
    std::vector<Pregunta> serie;
    for (const int categoria : categorias)
        for (Pregunta& pregunta : FicheroPreguntas::obtenerPreguntas(categoria, datosPartida->idioma, porCategoria))
            serie.push_back(std::move(pregunta));
    return serie;
}

} // namespace kwizendor
