// The result of a set. It is stored before every question, so that a set that is interrupted is still reported, and
// sent when the set is over.

#include "screens/game/AlertaPregunta.h"
#include "ui/Jugador.h"

#include <algorithm>

namespace kwizendor {
namespace {

// Compared with the number of ones in respuestas: 1, 0, 1, 1, 1 gives 4 and wins, while one more
// zero gives 3 and loses.
constexpr int ACIERTOS_PARA_GANAR_FINAL = 4;

bool vaPorRondas(int modoJuego) {
    return modoJuego == Constantes::PARAM_MODO_PARTIDA_TRES_RAYA ||
           modoJuego == Constantes::PARAM_MODO_PARTIDA_DUELO_PREG;
}

// Builds the record anew from the server's answer and carries over only tipoPartida from the old
// one. A field that is not set here starts at the initial value DatosPartida gives it, so whatever
// must outlive a round has to be copied here.
Ref<DatosPartida> partidaTrasRonda(const DatosListaJugadas& respuesta, const DatosPartida& anterior) {
    auto partida = engine::make<DatosPartida>();
    partida->idPartida = respuesta.getIdPartida();
    partida->modoJuego = respuesta.getModoJuego();
    partida->tipoPartida = anterior.tipoPartida;
    partida->nombreContrincante = respuesta.getNombresJugadores();
    partida->idJugador2 = respuesta.getIdJugador2();
    partida->idioma = respuesta.getTexto("idioma");
    partida->estado = respuesta.getEstado();
    partida->tuturno = respuesta.getTuturno();
    partida->ronda = respuesta.getRonda();
    partida->ganador = respuesta.getGanador();
    partida->puntos1 = respuesta.getPuntos1Servidor();
    partida->puntos2 = respuesta.getPuntos2Servidor();
    partida->categoriasDuelo = respuesta.getCategoriasDueloServidor();
    partida->casillas3R = respuesta.getCasilla3RServidor();
    partida->comodin1 = respuesta.getComodin1();
    partida->comodin2 = respuesta.getComodin2();
    partida->comodin3 = respuesta.getComodin3();
    return partida;
}

} // namespace

void AlertaPregunta::anadirRecuento(BaseBean& peticion) const {
    // The qualified name reaches the free function; without it the lookup would stop at this
    // member, which has the same name.
    kwizendor::anadirRecuento(peticion, aciertosCat, fallosCat);
}

void AlertaPregunta::borrarRecuento() {
    aciertosCat = {};
    fallosCat = {};
}

// Takes the category and the identifier from the first question in the list, not from the current
// one, so preguntas must not be empty.
Serie AlertaPregunta::serieEnCurso() const {
    return {.idUsuario = Jugador::id(),
            .porRespuesta = porRespuesta_,
            .esEstrella = esEstrella,
            .esReto = esReto,
            .esRondaFinal = esRondaFinal,
            .idContrinSelec = idContrinSelec,
            .restantes = numPreguntas,
            .aciertos = aciertos,
            .aciertosCat = aciertosCat,
            .fallosCat = fallosCat,
            .respuestas = respuestas,
            .categoria = preguntas.front().categoria,
            .idPregunta = preguntas.front().idPregunta};
}

// An empty resultado.estrella leaves the player's stars alone, while true or false is written to
// the category. In a steal the opponent also loses the star of that category.
void AlertaPregunta::anotarEstrellas(const ResultadoSerie& resultado) {
    esRobo = resultado.robo;
    if (resultado.estrella)
        cambiarEstrella(datosPartida->estrellitas, resultado.categoria, *resultado.estrella);
    if (!resultado.robo)
        return;
    // With several players the lookup by idContrinSelec can give null, hence the check below; with
    // two players the address is always there.
    Estrellas* suyas =
        datosPartida->esMultiple() ? datosPartida->estrellasDe(idContrinSelec) : &datosPartida->estrellitasOtro;
    if (suyas)
        cambiarEstrella(*suyas, resultado.categoria, false);
}

// Without seGuarda the text stored earlier stays as it is. With it the text is replaced even when
// there is no request, so that an older result does not remain under HAY_PETICION.
void AlertaPregunta::guardarResultado(const ResultadoSerie& resultado) {
    if (resultado.seGuarda)
        BDLocal::setStringForKey(BDLocal::HAY_PETICION, resultado.peticion ? resultado.peticion->serialize() : "");
}

// Ends the set by one of two ways. With nothing to send, the round ends here and the category
// counts are kept; otherwise it ends when the answer arrives, or with the error ending when the
// request gives up.
void AlertaPregunta::terminarSerie(const ResultadoSerie& resultado) {
    if (!resultado.peticion) {
        guardarResultado(resultado);
        rondaTerminada();
        return;
    }
    // The request has been built by now, so clearing the counts only affects the questions still
    // to come.
    borrarRecuento();
    // Stored by the request itself until the server has it.
    pedir(resultado.peticion->serialize(), &AlertaPregunta::recibirMandarPreguntas,
          {.reenvios = REENVIOS_JUGADA,
           .guardarEn = BDLocal::HAY_PETICION,
           .alReenviar = anotarReenvio,
           .alRendirse = [this](auto&) { rondaTerminada(&AlertaPregunta::onOcultarPreguntaError); }});
}

void AlertaPregunta::anotarResultadoReto(const DatosListaJugadas& respuesta) {
    datosPartida->ganador = respuesta.getGanador();
    datosPartida->aciertos1 = respuesta.getAciertos1();
    datosPartida->aciertos2 = respuesta.getAciertos2();
    datosPartida->estrellita = respuesta.getEstrellita();
    // A record loaded by its identifier does not say who the challenger was.
    if (const int retador = respuesta.getIdJugadorRetador(); retador != 0)
        datosPartida->idJugadorRetador = retador;
}

// Updates the match from the answer and picks the ending that rondaTerminada will run. The order
// of the cases matters: a match played by rounds is settled by its mode alone, before the
// challenge and final round flags are looked at.
void AlertaPregunta::recibirMandarPreguntas(const DatosListaJugadas& respuesta) {
    Final final = &AlertaPregunta::onOcultarPregunta;
    if (vaPorRondas(datosPartida->modoJuego)) {
        // An answer that is not of a mode played by rounds cannot replace the record: the old one
        // stays and the error ending is chosen.
        if (vaPorRondas(respuesta.getModoJuego()))
            datosPartida = partidaTrasRonda(respuesta, *datosPartida);
        else
            final = &AlertaPregunta::onOcultarPreguntaError;
    } else if (esReto) {
        anotarResultadoReto(respuesta);
    } else if (esRondaFinal) {
        // The final round is decided from the answers held on this device, not from the server's
        // figures.
        datosPartida->aciertos1 = static_cast<int>(std::ranges::count(respuestas, 1));
        final = datosPartida->aciertos1 >= ACIERTOS_PARA_GANAR_FINAL
                    ? &AlertaPregunta::onOcultarPreguntaRondaFinalGanada
                    : &AlertaPregunta::onOcultarPreguntaRondaFinalFallada;
    }
    rondaTerminada(final);
}

} // namespace kwizendor
