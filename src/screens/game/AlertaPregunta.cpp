/*
 * Runs one set of questions from opening to close. mostrarAlertaPregunta checks the set and builds
 * its view, and mostrarSiguientePregunta then shows a question and starts the clock. A tap or the
 * end of the time leads to miRespuestaTocada, which counts the answer and schedules the next
 * question. numPreguntas drives the loop: it is both the number left and the position of the
 * current question, and at zero terminarSerie takes over. datosPartida must be set before a set is
 * opened.
 */
#include "screens/game/AlertaPregunta.h"

#include "core/Sonidos.h"
#include "screens/lobby/PantallaPrincipal.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr std::string_view RELOJ = "reloj";
/// One key for all delayed steps, so that an answer cancels the step that would open the boxes again.
constexpr std::string_view PASO = "paso";
constexpr int SIN_RESPUESTA = 0;

} // namespace

void AlertaPregunta::irAPrincipal() {
    cambiarEscena(PantallaPrincipal::createScene());
}

// Both ranges matter later: the category less one is used as an index into the counts, and a right
// answer of at least 1 can never equal SIN_RESPUESTA.
bool AlertaPregunta::sePuedeJugar(const Pregunta& pregunta) {
    return esCategoria(pregunta.categoria) && pregunta.correcta >= 1 &&
           pregunta.correcta <= VistaPregunta::NUM_RESPUESTAS;
}

bool AlertaPregunta::mostrarAlertaPregunta(std::vector<Pregunta> serie, int n, bool porRespuesta) {
    if (hayPopupPregunta)
        return false;
    // The size is tested before the questions, so that begin() + n stays within the vector.
    // Questions beyond the first n are neither checked nor asked.
    if (n < 1 || std::ssize(serie) < n || !std::all_of(serie.begin(), serie.begin() + n, sePuedeJugar)) {
        mostrarAlerta(ERROR_PREGUNTAS);
        return false;
    }

    hayPopupPregunta = true;
    puedoResponder = true;
    porRespuesta_ = porRespuesta;
    preguntas = std::move(serie);
    numPreguntas = n;
    aciertos = 0;
    // Only the results of this set start afresh. aciertosCat and fallosCat keep adding up from one
    // set to the next.
    respuestas = {};
    capaPregunta = add(engine::make<VistaPregunta>(porRespuesta), Velo::Z);
    listenerTocarPregunta();
    mostrarSiguientePregunta();
    return true;
}

void AlertaPregunta::listenerTocarPregunta() {
    const Toque toque{.anima = false, .si = [this] { return puedoResponder && !hayPopup; }};
    for (int numero = 1; numero <= VistaPregunta::NUM_RESPUESTAS; ++numero)
        alTocar(capaPregunta->cajaRespuesta(numero), std::bind_front(&AlertaPregunta::miRespuestaTocada, this, numero),
                toque);
    for (int numero = 1; numero <= VistaPregunta::NUM_COMODINES; ++numero)
        alTocar(capaPregunta->iconoComodin(numero), std::bind_front(&AlertaPregunta::usarComodin, this, numero), toque);
}

void AlertaPregunta::mostrarSiguientePregunta() {
    // Worked out before the test for the end, so the last answer is included when the set is
    // finished.
    const ResultadoSerie resultado = resultadoDeSerie(serieEnCurso(), *datosPartida);
    anotarEstrellas(resultado);
    if (numPreguntas == 0) {
        terminarSerie(resultado);
        return;
    }
    guardarResultado(resultado);

    capaPregunta->ponerPregunta(preguntaActual(), datosPartida->idioma);
    for (int numero = 1; numero <= VistaPregunta::NUM_COMODINES; ++numero)
        capaPregunta->ponerComodin(numero, usosDeComodin(*datosPartida, numero), sePuedeUsar(numero));

    const auto ponerPuedoResponder = [this] { puedoResponder = true; };
    capaPregunta->after(0.2s, ponerPuedoResponder, PASO);
    tiempoPregunta = VistaPregunta::DECIMAS_POR_PREGUNTA;
    capaPregunta->startTimer(RELOJ, 0.1s, [this] { bajarTiempo(); });
}

void AlertaPregunta::bajarTiempo() {
    capaPregunta->ponerTiempo(--tiempoPregunta);
    // Running out of time counts as a miss, as answer 0 matches no question; no box is marked as
    // wrong.
    if (tiempoPregunta <= 0)
        miRespuestaTocada(SIN_RESPUESTA);
}

void AlertaPregunta::detenerPregunta(engine::Seconds hastaLaSiguiente) {
    puedoResponder = false;
    capaPregunta->stopTimer(RELOJ);
    capaPregunta->esconderComodines();
    capaPregunta->marcarBuena(preguntaActual().correcta);
    capaPregunta->after(hastaLaSiguiente, std::bind_front(&AlertaPregunta::mostrarSiguientePregunta, this), PASO);
}

void AlertaPregunta::miRespuestaTocada(int respuesta) {
    const bool acertada = respuesta == preguntaActual().correcta;
    const int indice = preguntaActual().categoria - 1;
    // Must come before the decrement, since it marks the right answer of the current question.
    // With 3 left that is index 2; afterwards numPreguntas is 2 and the next is index 1.
    detenerPregunta(acertada ? 1.0s : 1.5s);
    --numPreguntas;

    if (acertada) {
        Sonidos::sonarRespuestaBuena();
        ++aciertos;
        ++aciertosCat.at(indice);
        respuestas.at(indice) = 1;
    } else {
        Sonidos::sonarRespuestaMala();
        ++fallosCat.at(indice);
        if (respuesta != SIN_RESPUESTA)
            capaPregunta->marcarMala(respuesta);
    }
    if (porRespuesta_)
        onRespuestaPregunta(numPreguntas, acertada);
}

// The set is fully closed before the final step runs, so that step can open another one without
// being refused.
void AlertaPregunta::rondaTerminada(Final final) {
    hayPopupPregunta = false;
    std::exchange(capaPregunta, nullptr)->detach();
    (this->*final)();
}

} // namespace kwizendor
