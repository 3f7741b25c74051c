#pragma once

// A question and its four answer boxes on the question background: what the factory shows, edits and rates.

#include "ui/Respuestas.h"

namespace kwizendor {

class HojaPregunta : public Node {
public:
    /// Where an answer, or a button's word, starts in its box, in the box's own space.
    static constexpr Punto CENTRO_RESPUESTA{220, 30};

    /// An answer of the factory is written across its box from the top, on one line that clears the counter below it.
    static Letra letraDeRespuesta(int tamanoNominal) {
        return Letra::texto(tamanoNominal).negra().caja({440, 70}).centrada().enUnaLinea();
    }
    /// Longer answers, counted in bytes, get smaller letters.
    static Letra letraDeRespuesta(std::string_view respuesta) {
        return letraDeRespuesta(respuesta.size() < 26 ? 30 : respuesta.size() < 36 ? 26 : 22);
    }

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
