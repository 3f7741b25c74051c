#pragma once

// A question and its four answer boxes on the question background: what the factory shows, edits and rates.

#include "ui/Respuestas.h"

namespace kwizendor {

class HojaPregunta : public Node {
public:
    struct Respuesta {
        Ref<Sprite> cajon;
        Ref<Label> etiqueta;
    };

    /// The boxes wait beside the screen until there is a question.
    explicit HojaPregunta(int tamanoNominal);

    /// Puts every box back in its place, unmarked.
    void ponerPregunta(const Pregunta& pregunta);
    /// Boxes are numbered from 1; any other number marks none.
    void marcarBuena(int numero) { marcar(numero, "cajon_respuesta_buena.png"); }
    void marcarMala(int numero) { marcar(numero, "cajon_respuesta_mala.png"); }

    Label& enunciado() const { return *enunciado_; }
    const auto& respuestas() const { return respuestas_; }

private:
    void marcar(int numero, std::string_view imagen);

    Ref<Label> enunciado_;
    std::array<Respuesta, TEXTOS_RESPUESTA.size()> respuestas_;
};

} // namespace kwizendor
