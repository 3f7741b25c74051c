// The result of a set. It is stored before every question, so that a set that is interrupted is still reported.

#include "net/DatosListaJugadas.h"
#include "screens/game/AlertaPregunta.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr int ACIERTOS_PARA_GANAR_FINAL = 4;

DatosListaJugadas jugadaDe(const DatosPartida& partida, const char* accion) {
    auto peticion = nuevaPeticion<DatosListaJugadas>(accion);
    peticion.set("idPartida", partida.idPartida);
    if (partida.modoJuego != Constantes::PARAM_MODO_PARTIDA_DUELO_PREG)
        peticion.set("casilla", partida.casilla);
    return peticion;
}

bool vaPorRondas(int modoJuego) {
    return modoJuego == Constantes::PARAM_MODO_PARTIDA_TRES_RAYA ||
           modoJuego == Constantes::PARAM_MODO_PARTIDA_DUELO_PREG;
}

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
    for (std::size_t i = 0; i < aciertosCat.size(); ++i)
        peticion.set(fmt::format("aciertoCat{}", i + 1), aciertosCat[i]);
    for (std::size_t i = 0; i < fallosCat.size(); ++i)
        peticion.set(fmt::format("falloCat{}", i + 1), fallosCat[i]);
}

void AlertaPregunta::borrarRecuento() {
    aciertosCat = {};
    fallosCat = {};
}

void AlertaPregunta::guardarResultado() {
    std::string texto;
    if (!porRespuesta_ && datosPartida->modoJuego != Constantes::PARAM_MODO_PARTIDA_PRACTICA) {
        esRobo = false;
        if (vaPorRondas(datosPartida->modoJuego))
            texto = resultadoDeRonda();
        else
            texto = esReto || esRondaFinal ? resultadoDeSerieDelTablero() : resultadoDeCasilla();
        BDLocal::setStringForKey(BDLocal::HAY_PETICION, texto);
    }

    if (numPreguntas > 0)
        return;
    if (texto.empty()) {
        rondaTerminada();
        return;
    }
    borrarRecuento();
    pedir(std::move(texto), &AlertaPregunta::recibirMandarPreguntas,
          {.reenvios = REENVIOS_JUGADA,
           .guardarEn = BDLocal::HAY_PETICION,
           .alReenviar = anotarReenvio,
           .alRendirse = [this](auto&) { rondaTerminada(&AlertaPregunta::onOcultarPreguntaError); }});
}

std::string AlertaPregunta::resultadoDeRonda() const {
    const bool tresRaya = datosPartida->modoJuego == Constantes::PARAM_MODO_PARTIDA_TRES_RAYA;
    auto peticion = jugadaDe(*datosPartida, tresRaya ? Constantes::ACCION_MANDAR_RONDA_3R
                                                     : Constantes::ACCION_MANDAR_RONDA_DUELO_PREG);
    peticion.set("ronda", datosPartida->ronda).set("aciertos", aciertos);
    anadirRecuento(peticion);
    return peticion.serialize();
}

std::string AlertaPregunta::resultadoDeSerieDelTablero() const {
    auto peticion = jugadaDe(*datosPartida,
                             esReto ? Constantes::ACCION_TOMA_RESPUESTAS_RETO : Constantes::ACCION_MANDAR_RONDA_FINAL);
    if (esReto)
        peticion.set("idReto", datosPartida->idReto);
    peticion.set("idioma", datosPartida->idioma);
    peticion.setRespuestas({respuestas.begin(), respuestas.end()});
    anadirRecuento(peticion);
    return peticion.serialize();
}

/// Applies the answer to the record's stars. Empty for a right answer that moves no star: the player just goes on.
std::string AlertaPregunta::resultadoDeCasilla() {
    const Pregunta& pregunta = preguntas.front();
    const bool respondida = numPreguntas == 0;
    const bool acertada = aciertos == 1;
    // A right answer wins the star that is missing, and a wrong one loses the star that is held.
    const bool cambiaEstrella = esEstrella && acertada != tieneEstrella(datosPartida->estrellitas, pregunta.categoria);

    esRobo = acertada && esEstrella && !cambiaEstrella && robarEstrella(pregunta.categoria);
    if (acertada && !cambiaEstrella && !esRobo)
        return {};
    if (respondida && cambiaEstrella)
        cambiarEstrella(datosPartida->estrellitas, pregunta.categoria, acertada);

    auto peticion = jugadaDe(*datosPartida, Constantes::ACCION_TOMA_RESPUESTA);
    peticion.set("acertada", acertada ? 1 : 0).set("estrellita", cambiaEstrella ? 1 : 0).set("robo", esRobo ? 1 : 0);
    if (esRobo && datosPartida->esMultiple())
        peticion.set("idJugadorRoboEstrellaMulti", idContrinSelec);
    peticion.set("categoria", pregunta.categoria).set("idPregunta", pregunta.idPregunta);
    anadirRecuento(peticion);
    // Stored as missed in advance, so that walking away from a question does not dodge it.
    if (!respondida)
        peticion.set(fmt::format("falloCat{}", pregunta.categoria), fallosCat.at(pregunta.categoria - 1) + 1);
    return peticion.serialize();
}

bool AlertaPregunta::robarEstrella(int categoria) {
    const bool entreVarios = datosPartida->esMultiple();
    if (entreVarios ? idContrinSelec == 0 : !tieneEstrella(datosPartida->estrellitasOtro, categoria))
        return false;

    if (Estrellas* estrellas = entreVarios ? datosPartida->estrellasDe(idContrinSelec) : &datosPartida->estrellitasOtro)
        cambiarEstrella(*estrellas, categoria, false);
    return true;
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

void AlertaPregunta::recibirMandarPreguntas(const DatosListaJugadas& respuesta) {
    Final final = &AlertaPregunta::onOcultarPregunta;
    if (vaPorRondas(datosPartida->modoJuego)) {
        if (vaPorRondas(respuesta.getModoJuego()))
            datosPartida = partidaTrasRonda(respuesta, *datosPartida);
        else
            final = &AlertaPregunta::onOcultarPreguntaError;
    } else if (esReto) {
        anotarResultadoReto(respuesta);
    } else if (esRondaFinal) {
        datosPartida->aciertos1 = static_cast<int>(std::ranges::count(respuestas, 1));
        final = datosPartida->aciertos1 >= ACIERTOS_PARA_GANAR_FINAL
                    ? &AlertaPregunta::onOcultarPreguntaRondaFinalGanada
                    : &AlertaPregunta::onOcultarPreguntaRondaFinalFallada;
    }
    rondaTerminada(final);
}

} // namespace kwizendor
