/*
 * Runs the live duel from the server's message to the reported result. abrir turns the message
 * into a game record and draws the board; a countdown leads to the questions, and the answers of
 * both players gather in rondaActual. When the round is complete, ponerGanador adds its points and
 * moves on to the next, and the board is refreshed once the question popup has gone. fase guards
 * these steps, and datosPartida->ronda, counted from 0, selects the category and the answers.
 * partidaDueloReal collects the same results for the server.
 */
#include "screens/game/PantallaDueloPregDirecto.h"

#include "core/PublicidadAdmob.h"
#include "net/DatosListaJugadas.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr std::string_view CUENTA_ATRAS = "cuentaAtras";
/// The questions appear one second after 0 is shown.
constexpr int SEGUNDOS_CUENTA_ATRAS = 10;
constexpr int REENVIOS_DUELO = 5;

/// In the gap between the question and its answers.
constexpr Punto MARCADORES_EN_PREGUNTA{0, 420};
constexpr Punto MARCADORES_EN_TABLERO = Punto::enPixeles(0, 165);

int aciertosDe(const std::vector<bool>& respuestas) {
    return static_cast<int>(std::ranges::count(respuestas, true));
}

Ref<DatosPartida> datosDe(const PartidaDueloReal& duelo) {
    auto partida = engine::make<DatosPartida>();
    partida->idPartida = duelo.getInt("idPartida");
    partida->modoJuego = Constantes::PARAM_MODO_PARTIDA_DUELO_PREG;
    partida->estado = Constantes::ESTADO_PARTIDA_INICIADA;
    partida->nombreContrincante = duelo.getTexto("nombreContrincante");
    partida->idJugador2 = duelo.getInt("idJugador2");
    partida->idioma = duelo.getTexto("idioma");
    if (!duelo.miembro("categorias").existe())
        engine::log("no tiene categorias");
    // The list gets one entry per round whatever the message holds, so preguntasDeRonda can index
    // any round from 0 to 3.
    for (int ronda = 0; ronda < TablaDuelo::NUM_RONDAS; ++ronda)
        partida->categoriasDuelo.push_back(duelo.getInt("categorias", ronda));
    return partida;
}

} // namespace

void PantallaDueloPregDirecto::abrir(PartidaDueloReal duelo, std::string_view nombre) {
    PublicidadAdmob::quitarPublicidadBanner();
    // Only a view is kept, so the text passed in must outlive the screen, as a string literal
    // does.
    nombre_ = nombre;
    iniciarPantalla(nombre);
    partidaDueloReal = std::move(duelo);
    // A duel starts at its first round, whatever the other device says.
    partidaDueloReal.setRonda(0);
    // Reads the member, because duelo has been moved from by now.
    ponerDatosPartida(datosDe(partidaDueloReal));
}

void PantallaDueloPregDirecto::empezarCuentaAtras(bool conBtJugar) {
    // Must be set before reanudarCuentaAtras, which starts no timer in any other phase.
    fase = Fase::CUENTA_ATRAS;
    segundosCuentaAtras = SEGUNDOS_CUENTA_ATRAS;
    etiquetaCuentaAtras->setText(std::to_string(segundosCuentaAtras));
    btJugar->setVisible(conBtJugar);
    mostrarCuentaAtras(true);
    reanudarCuentaAtras();
}

void PantallaDueloPregDirecto::pausarCuentaAtras() {
    stopTimer(CUENTA_ATRAS);
}

void PantallaDueloPregDirecto::reanudarCuentaAtras() {
    if (fase == Fase::CUENTA_ATRAS)
        startTimer(CUENTA_ATRAS, 1s, [this] { cuentaAtras(); });
}

// Runs once a second. The label starts at 10, the first tick shows 9 and the tenth shows 0; the
// eleventh finds the counter below 1 and opens the questions.
void PantallaDueloPregDirecto::cuentaAtras() {
    if (segundosCuentaAtras < 1)
        mostrarPreguntas();
    else
        etiquetaCuentaAtras->setText(std::to_string(--segundosCuentaAtras));
}

std::vector<Pregunta> PantallaDueloPregDirecto::preguntasDeRonda() const {
    const int categoria = datosPartida->categoriasDuelo.at(datosPartida->ronda);
    engine::log("ronta {} categoria {}", datosPartida->ronda, categoria);
    // The message carries the questions of the whole duel, so a copy is cut down to the round's
    // category and the original stays intact for later rounds.
    std::vector<Pregunta> serie = partidaDueloReal.getPreguntas();
    std::erase_if(serie, [categoria](const Pregunta& pregunta) { return pregunta.categoria != categoria; });
    return serie;
}

void PantallaDueloPregDirecto::mostrarPreguntas() {
    // A subclass may come here before the countdown ends, as the automatic duel does. A timer left
    // running would open the questions a second time.
    pausarCuentaAtras();
    mostrarCuentaAtras(false);
    btJugar->setVisible(false);
    if (!mostrarAlertaPregunta(preguntasDeRonda(), PREGUNTAS_POR_RONDA, /*porRespuesta=*/true)) {
        fase = Fase::TERMINADA;
        avisarYSalir(Pendiente::SALIR, ERROR_PREGUNTAS);
        return;
    }

    fase = Fase::RONDA_ABIERTA;
    capaMarcadores = add(engine::make<MarcadoresDuelo>(datosPartida->nombreContrincante), Velo::Z);
    capaMarcadores->setPosition(MARCADORES_EN_PREGUNTA);
    // The opponent's answers may have arrived before the questions appeared here, so the new
    // markers start from what is already stored.
    capaMarcadores->poner(rondaActual());
    // A popup that is open blocks the answers, so it must stay in sight.
    if (capaPopup)
        capaPopup->setZ(Velo::Z + 1);
    onRondaAbierta();
}

void PantallaDueloPregDirecto::onRespuestaPregunta(int restantes, bool acertada) {
    engine::log("onRespuestaPregunta {} {:d} {} {}", restantes, acertada, rondaActual().yo.size(),
                rondaActual().contrario.size());
    rondaActual().yo.push_back(acertada);
    // This has to come before anotarRespuesta, which may close the round and advance ronda. The
    // reported number counts from 1, so round 0 goes out as 1.
    if (restantes == 0) {
        mandarEstadisticas();
        partidaDueloReal.addRonda(Jugador::id(), datosPartida->ronda + 1, aciertosDe(rondaActual().yo));
    }
    anotarRespuesta();
}

void PantallaDueloPregDirecto::respuestaContrario(int ronda, int respuesta, bool correcta) {
    engine::log("respuestaContrario {} {} {:d} {}", ronda, respuesta, correcta, datosPartida->ronda);
    // hayGanador is tested before rondaActual is touched: after the fourth round ronda is 4, and
    // rondas_.at(4) would throw. Answers for another round are ignored.
    if (hayGanador() || ronda != datosPartida->ronda)
        return;
    std::vector<bool>& suyas = rondaActual().contrario;
    // A sixth answer would spoil the count and report the round twice.
    if (suyas.size() == RespuestasRonda::POR_JUGADOR)
        return;

    suyas.push_back(correcta);
    if (suyas.size() == RespuestasRonda::POR_JUGADOR)
        partidaDueloReal.addRonda(datosPartida->idJugador2, ronda + 1, aciertosDe(suyas));
    anotarRespuesta();
}

void PantallaDueloPregDirecto::anotarRespuesta() {
    // Before the questions appear there is no marker layer to update. The answer is already
    // stored, and mostrarPreguntas will show it.
    if (fase != Fase::RONDA_ABIERTA)
        return;
    capaMarcadores->poner(rondaActual());
    if (!rondaActual().completa() || hayGanador())
        return;
    ponerGanador();
    // While the last question is still on display the board waits, and onOcultarPregunta refreshes
    // it.
    if (!hayPopupPregunta)
        actualizarTablero();
}

void PantallaDueloPregDirecto::onOcultarPregunta() {
    engine::log("onOcultarPregunta {} {} {:d} {:d}", datosPartida->ronda, static_cast<int>(fase), finPartida,
                hayPopupPregunta);
    if (fase == Fase::RONDA_CERRADA) {
        engine::log("Ronda {}", datosPartida->ronda);
        actualizarTablero();
    } else {
        // The player has finished but the opponent has not, so the markers move onto the board to
        // follow the remaining answers.
        capaMarcadores->setPosition(MARCADORES_EN_TABLERO);
    }
}

void PantallaDueloPregDirecto::ponerGanador() {
    engine::log("respuestasContrario {}, respuestasYo {}", rondaActual().contrario.size(), rondaActual().yo.size());
    // Leaving RONDA_ABIERTA first keeps a later call of anotarRespuesta from counting the round
    // again.
    fase = Fase::RONDA_CERRADA;
    datosPartida->puntos1.push_back(aciertosDe(rondaActual().yo));
    datosPartida->puntos2.push_back(aciertosDe(rondaActual().contrario));
    // From here on rondaActual means the next round, so the points had to be read above. Closing
    // round 3 makes ronda 4, which equals NUM_RONDAS and ends the duel.
    partidaDueloReal.setRonda(++datosPartida->ronda);
    if (datosPartida->ronda < TablaDuelo::NUM_RONDAS)
        return;

    finPartida = true;
    // The winner must be in partidaDueloReal before mandarResultado copies it. Only a duel whose
    // "master" is not 0 sends the result from here.
    decidirGanador();
    onFinPartida();
    if (partidaDueloReal.getInt("master") != 0)
        mandarResultado();
}

void PantallaDueloPregDirecto::decidirGanador() {
    // Sums the lead over all rounds; a round without answers adds 0. Scores of 3, 4, 2, 5 against
    // 4, 4, 3, 2 make 14 to 13, a lead of 1 and a win. An even total leaves ganador at 0.
    int ventaja = 0;
    for (const RespuestasRonda& ronda : rondas_)
        ventaja += aciertosDe(ronda.yo) - aciertosDe(ronda.contrario);
    datosPartida->ganador = ventaja > 0 ? Jugador::id() : ventaja < 0 ? datosPartida->idJugador2 : 0;
    datosPartida->estado = Constantes::ESTADO_PARTIDA_TERMINADA;
    partidaDueloReal.setEstado(datosPartida->estado);
    partidaDueloReal.setGanador(datosPartida->ganador);
}

void PantallaDueloPregDirecto::mandarEstadisticas() {
    auto peticion = nuevaPeticion<DatosListaJugadas>(Constantes::ACCION_MANDAR_ESTAD_DUELO_PREG);
    peticion.set("idPartida", datosPartida->idPartida).set("ronda", datosPartida->ronda).set("aciertos", aciertos);
    anadirRecuento(peticion);
    // Cleared only after the request has taken the counts, so the next round starts from none.
    borrarRecuento();

    const std::string texto = peticion.serialize();
    const auto olvidar = [texto](const ErrorPeticion&) {
        // A later round may have stored its own request under the same key, so the entry is
        // emptied only if it still holds this text.
        if (BDLocal::getStringForKey(BDLocal::HAY_PETICION) == texto)
            BDLocal::setStringForKey(BDLocal::HAY_PETICION, "");
    };
    pedir<BaseBean>(texto, [](const BaseBean&) {},
                    {.reenvios = REENVIOS_DUELO,
                     .cargando = Cargando::No,
                     .guardarEn = BDLocal::HAY_PETICION,
                     .alReenviar = anotarReenvio,
                     .alRendirse = olvidar});
}

void PantallaDueloPregDirecto::mandarResultado(const Accion& despues) {
    // Works on a copy, so removing the questions and setting the action leave the duel's own data
    // untouched.
    PartidaDueloReal resultado = partidaDueloReal;
    resultado.clearPreguntas();
    resultado.setAccion(Constantes::ACCION_PARTIDA_REAL_DUELO_PREG);

    // Serves the answer and the final failure alike, so a player waiting on despues always goes
    // on.
    const auto seguir = [despues](const auto&) {
        if (despues)
            despues();
    };
    pedir<BaseBean>(resultado.serialize(), seguir,
                    {.reenvios = REENVIOS_DUELO,
                     .cargando = despues ? Cargando::Durante : Cargando::No,
                     .alReenviar = anotarReenvio,
                     .alRendirse = seguir});
}

} // namespace kwizendor
