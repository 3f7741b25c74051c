/*
 * Reads the "preguntas" member afresh on every call, taking the questions' numbers from text
 * members only.
 */
#include "net/GrupoPreguntas.h"

#include "net/Lectores.h"

namespace kwizendor {
namespace {

Pregunta leerConErrores(ValorJson objeto) {
    Pregunta pregunta = leerPregunta(objeto, &ValorJson::textoNumerico);
    // "error1" decides for all six: without it the other five are not looked at, and the counts
    // keep the defaults of `Pregunta`.
    if (objeto["error1"].existe()) {
        pregunta.error1 = objeto["error1"].textoNumerico();
        pregunta.error2 = objeto["error2"].textoNumerico();
        pregunta.error3 = objeto["error3"].textoNumerico();
        pregunta.error4 = objeto["error4"].textoNumerico();
        pregunta.error5 = objeto["error5"].textoNumerico();
        pregunta.error6 = objeto["error6"].textoNumerico();
    }
    return pregunta;
}

} // namespace

Pregunta GrupoPreguntas::getPreguntas(int i) const {
    return leerConErrores(miembro("preguntas")[i]);
}

std::vector<Pregunta> GrupoPreguntas::getPreguntas() const {
    return miembro("preguntas").objetos(leerConErrores);
}

} // namespace kwizendor
