/*
 * The nodes are built once and reused: each new question only changes texts, pictures and
 * positions.
 */
#include "screens/factory/HojaPregunta.h"

namespace kwizendor {

HojaPregunta::HojaPregunta(int tamanoNominal) {
    ponerImagen(*this, conTema("fondo_pregunta.jpg"), CENTRO);
    enunciado_ = ponerLiteral(*this, "", letraDePregunta(tamanoNominal), {240, 605});
    for (std::size_t i = 0; i < respuestas_.size(); ++i) {
        Sprite& cajon = ponerImagen(*this, "cajon_respuesta.png", {720, ALTURAS_RESPUESTA[i]});
        // The label is a child of its box, and so travels with it.
        respuestas_[i] = {cajon, ponerLiteral(cajon, "", letraDeRespuesta(tamanoNominal), CENTRO_RESPUESTA)};
    }
}

void HojaPregunta::ponerPregunta(const Pregunta& pregunta) {
    enunciado_->setText(pregunta.pregunta);
    for (std::size_t i = 0; i < respuestas_.size(); ++i) {
        const auto& [cajon, etiqueta] = respuestas_[i];
        // A slide still running would carry the box away again after it is put back.
        cajon->stopActions();
        cajon->setPosition(Punto{240, ALTURAS_RESPUESTA[i]});
        cajon->setPicture("cajon_respuesta.png");
        etiqueta->setText(pregunta.*TEXTOS_RESPUESTA[i]);
    }
}

void HojaPregunta::marcar(int numero, std::string_view imagen) {
    // Number 1 is index 0; with four boxes, 0 and 5 are ignored. `std::ssize` is signed, so
    // negative numbers compare correctly.
    if (numero >= 1 && numero <= std::ssize(respuestas_))
        respuestas_.at(numero - 1).cajon->setPicture(imagen);
}

} // namespace kwizendor
