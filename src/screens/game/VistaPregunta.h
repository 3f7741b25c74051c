#pragma once

// What the question popup shows: the header with its clock, the question, four answer boxes and three wildcards.
// Boxes and wildcards are numbered from 1. The rules are in `AlertaPregunta`.

#include "core/Pregunta.h"
#include "ui/Maqueta.h"
#include "ui/Velo.h"

#include <array>

namespace kwizendor {

class VistaPregunta : public Velo {
public:
    static constexpr int NUM_RESPUESTAS = 4;
    static constexpr int NUM_COMODINES = 3;
    /// The allowance for one question, in tenths of a second.
    static constexpr int DECIMAS_POR_PREGUNTA = 150;

    /// `cajasBajas` leaves room above the boxes for a live duel's markers.
    explicit VistaPregunta(bool cajasBajas);

    /// Puts every box back, unmarked.
    void ponerPregunta(const Pregunta& pregunta, std::string_view idioma);
    void ponerTiempo(int decimasRestantes);
    void marcarBuena(int numero) { cajaRespuesta(numero).setPicture("cajon_respuesta_buena.png"); }
    void marcarMala(int numero) { cajaRespuesta(numero).setPicture("cajon_respuesta_mala.png"); }
    /// A wildcard without uses has no icon, and one that cannot be used now is dimmed.
    void ponerComodin(int numero, int usos, bool disponible = true);
    void esconderComodines();

    Sprite& cajaRespuesta(int numero) const { return *respuestas_.at(numero - 1).imagen; }
    Sprite& iconoComodin(int numero) const { return *comodines_.at(numero - 1).imagen; }

private:
    struct Rotulada {
        Ref<Sprite> imagen;
        Ref<Label> etiqueta;
    };

    Ref<Sprite> cabeceraPregunta;
    Ref<Label> etiquetaTiempo;
    Ref<Node> barraTiempo;
    Ref<Label> etiquetaAutor;
    Ref<Label> etiquetaPregunta;
    std::array<Rotulada, NUM_RESPUESTAS> respuestas_;
    std::array<Rotulada, NUM_COMODINES> comodines_;
};

} // namespace kwizendor
