/*
 * Applies and charges the three wildcards of the current question. usarComodin sends 1 and 2 to
 * quitarRespuestaMala and 3 to cambiarPregunta; both ways charge through cobrarComodin, which
 * lowers the local count at once and then reports the use to the server.
 */
#include "engine/Random.h"
#include "net/DatosListaJugadas.h"
#include "screens/game/AlertaPregunta.h"

namespace kwizendor {
namespace {

/// The other two wildcards remove as many wrong answers as their number says.
constexpr int COMODIN_CAMBIAR_PREGUNTA = 3;

} // namespace

// Gives a reference, so that the caller can change the count in place: 1 selects comodin1, 3
// selects comodin3, and a number outside 1 to 3 throws from at().
int& AlertaPregunta::usosDeComodin(DatosPartida& partida, int numero) {
    constexpr std::array USOS{&DatosPartida::comodin1, &DatosPartida::comodin2, &DatosPartida::comodin3};
    return partida.*USOS.at(numero - 1);
}

bool AlertaPregunta::sePuedeUsar(int comodin) const {
    return comodin != COMODIN_CAMBIAR_PREGUNTA || enCache(preguntaActual().categoria) > 0;
}

void AlertaPregunta::usarComodin(int numero) {
    if (numero == COMODIN_CAMBIAR_PREGUNTA) {
        cambiarPregunta();
        return;
    }
    cobrarComodin(numero);
    for (int i = 0; i < numero; ++i)
        quitarRespuestaMala();
}

void AlertaPregunta::cobrarComodin(int numero) {
    capaPregunta->esconderComodines();
    --usosDeComodin(*datosPartida, numero);

    auto peticion = nuevaPeticion<DatosListaJugadas>(Constantes::ACCION_ACTUALIZAR_COMODIN);
    peticion.set("idPartida", datosPartida->idPartida).set(fmt::format("comodin{}", numero), 1);
    pedir<BaseBean>(peticion.serialize(), [](const BaseBean&) {},
                    {.reenvios = REENVIOS_JUGADA,
                     .cargando = Cargando::No,
                     .guardarEn = BDLocal::HAY_PETICION_COMODIN,
                     .alReenviar = anotarReenvio,
                     .alRendirse = [](auto&) { BDLocal::setStringForKey(BDLocal::HAY_PETICION_COMODIN, ""); }});
}

void AlertaPregunta::quitarRespuestaMala() {
    std::vector<Sprite*> malas;
    // Boxes already hidden are left out, so wildcard 2 hides two different answers.
    for (int numero = 1; numero <= VistaPregunta::NUM_RESPUESTAS; ++numero)
        if (Sprite& caja = capaPregunta->cajaRespuesta(numero); caja.isVisible() && numero != preguntaActual().correcta)
            malas.push_back(&caja);
    malas.at(engine::random().below(static_cast<int>(malas.size())))->setVisible(false);
}

void AlertaPregunta::cambiarPregunta() {
    // The replacement is drawn before anything is charged: with none in the cache, or one that
    // cannot be played, the wildcard is kept.
    auto recambio = sacarPreguntas({preguntaActual().categoria});
    if (recambio.empty() || !sePuedeJugar(recambio.front()))
        return;
    cobrarComodin(COMODIN_CAMBIAR_PREGUNTA);
    detenerPregunta(1s);
    // The miss counted in advance for the question that goes stays counted; the new one counts its own.
    if (cuentaFalloPorAdelantado(serieEnCurso(), *datosPartida))
        ++fallosCat.at(preguntaActual().categoria - 1);
    // Overwritten last, since the miss above is counted in the category of the question that goes.
    // With 3 questions left the slot is index 2.
    preguntas.at(numPreguntas - 1) = std::move(recambio.front());
}

} // namespace kwizendor
