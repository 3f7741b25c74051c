/*
 * Shows a tournament, either from a record already at hand or loaded by its id. Both ways run
 * prepararPantalla first and meet in ponerTorneo, which draws the bracket, adds the button for the
 * player's pending match and tells the player's result. The rules about rounds and results are
 * asked of the functions in ResultadoTorneo. A tournament of unknown size gets an error alert
 * instead of a bracket, and closing that alert leads back to the lobby.
 */
#include "screens/lobby/PantallaTorneo.h"

#include "core/PublicidadAdmob.h"
#include "engine/Pictures.h"
#include "screens/game/PantallaTablero.h"
#include "screens/lobby/CuadroTorneo.h"
#include "screens/lobby/PantallaPrincipal.h"

namespace kwizendor {
namespace {

/// The play button grows by this factor to hold its longer caption.
constexpr float ENSANCHE_ESPERA = 1.4F;

// Runs before the size has been checked. That works because partidasDe counts from Octavos when
// the size is unknown.
void anotarTorneo(const Torneo& torneo) {
    engine::log("torneo {} {} jugadores {} estado {} idioma {} fecha {} dias {} horas {} minutos {}",
                torneo.getIdTorneo(), torneo.getNombre(), torneo.getNJugadores(), torneo.getEstado(),
                torneo.getIdioma(), torneo.getFecha(), torneo.getDias(), torneo.getHoras(), torneo.getMinutos());
    for (const ParticipantesTorneo& participante : torneo.getParticipantesTorneo())
        engine::log("participante {} {} estado {} posicion {}", participante.getIdUsuario(), participante.getNombre(),
                    participante.getEstado(), participante.getPosicion());
    for (const Fase fase : FASES)
        for (const PartidasTorneo& partida : partidasDe(torneo, fase))
            engine::log("partida {} ronda {} jugadores {} {} estrellas {} {} ganador {}", partida.getIdPartida(),
                        partida.getRonda(), partida.getIdJugador1(), partida.getIdJugador2(), partida.getEstrellas1(),
                        partida.getEstrellas2(), partida.getGanador());
}

// Starts from the game stored inside the match, then sets id, mode and kind itself, so that the
// board opens it as a two-player duel whatever the stored game says.
Ref<DatosPartida> datosDeTablero(const PartidasTorneo& partida) {
    Ref<DatosPartida> datos = partida.getJSONPartida().getDatosPartida();
    datos->idPartida = Utilidades::aEntero(partida.getIdPartida());
    datos->modoJuego = Constantes::PARAM_MODO_PARTIDA_DUELO;
    datos->partidaMultiple = "NO";
    return datos;
}

/// True only the first time that it is asked of a tournament.
bool tocaAvisarDelTercerPuesto(int idTorneo) {
    // The key is made per tournament: number 12 gives "12_torneo_alerta". Asking already uses up
    // the notice, so call this only when the alert is about to be shown.
    const std::string clave = fmt::format("{}_torneo_alerta", idTorneo);
    if (BDLocal::getBoolForKey(clave))
        return false;
    BDLocal::setTrueForKey(clave);
    return true;
}

} // namespace

Escena PantallaTorneo::createScene(Ref<DatosPartida> partida) {
    return crearEscena<PantallaTorneo>(*partida);
}

Escena PantallaTorneo::createScene(const std::string& idTorneo) {
    // Opening by id counts as a visit for the full-screen advertisement; opening from a record
    // does not.
    BDLocal::actualizarPubliCompleta();
    PublicidadAdmob::subirPublicidadBanner();
    return crearEscenaConTag<PantallaTorneo>(TAG_ESCENA_JUEGO, Utilidades::aEntero(idTorneo));
}

bool PantallaTorneo::init(const DatosPartida& partida) {
    prepararPantalla();
    // An empty tournament stands in for a missing one, and ponerTorneo then deals with it like a
    // failed load.
    ponerTorneo(partida.torneo ? *partida.torneo : Torneo());
    return true;
}

bool PantallaTorneo::init(int idTorneo) {
    prepararPantalla();
    auto peticion = nuevaPeticion<Torneo>(Constantes::ACCION_INFO_TORNEO);
    peticion.setIdTorneo(idTorneo);
    pedir(peticion.serialize(), &PantallaTorneo::recibirDatosPartida, {.reenvios = 21});
    return true;
}

void PantallaTorneo::prepararPantalla() {
    Alertas::init();
    engine::pictures().dropUnused();
    teclaAtras(irA<PantallaPrincipal>(Desde::Corte), AlCancelar::DejarBanner);
}

void PantallaTorneo::recibirDatosPartida(const Torneo& respuesta) {
    ponerTorneo(respuesta.getTorneo().value_or(Torneo()));
}

void PantallaTorneo::ponerTorneo(const Torneo& torneo) {
    anotarTorneo(torneo);
    const std::optional<Fase> primera = primeraFase(torneo);
    // Leaves before hayCuadro_ is set, which is what makes onCancel go back to the lobby.
    if (!primera) {
        mostrarAlerta("ERROR_CONEXION");
        return;
    }

    PublicidadAdmob::quitarPublicidadBanner();
    add(engine::make<CuadroTorneo>(torneo, *primera));
    // Set before mostrarResultado can open an alert, so that closing a result leaves the player at
    // the bracket.
    hayCuadro_ = true;
    tocarBt(ponerImagen(*this, "torneos_bt_volver.png", {40, 764}, 1), irA<PantallaPrincipal>(Desde::Derecha),
            {.anima = false});
    ponerBotonJugar(torneo);
    mostrarResultado(torneo);
}

void PantallaTorneo::ponerBotonJugar(const Torneo& torneo) {
    const std::optional<PartidasTorneo> partida = partidaPorJugar(torneo, Jugador::id());
    if (!partida || torneo.getEstado() >= Constantes::ESTADO_PARTIDA_TERMINADA)
        return;
    const Ref<DatosPartida> partidaPendiente = datosDeTablero(*partida);
    // An id of 0 means that there is no game to open yet, so no button is shown.
    if (partidaPendiente->idPartida == 0)
        return;

    // The button opens the board in both cases; only its caption and width depend on the turn. A
    // button 100 wide becomes 140 while the opponent is to play.
    const bool meToca = partidaPendiente->tuturno == 1;
    Sprite& btJugar = ponerImagen(*this, "torneo_bt_jugar.png", {240, 32}, 1);
    if (!meToca)
        btJugar.stretchTo({btJugar.size().width * ENSANCHE_ESPERA, btJugar.size().height});
    // Added to the screen and not to the button, so stretching the button leaves the letters as
    // they are.
    ponerTexto(*this, meToca ? "Jugar" : "le_toca_jugar", Letra::titulo(28).sinPasarDe(235), {240, 35}, 1);
    tocarBt(btJugar, irA<PantallaTablero>(Desde::Corte, partidaPendiente), {.anima = false});
}

void PantallaTorneo::mostrarResultado(const Torneo& torneo) {
    using enum ResultadoTorneo;
    // There is no default case, so that a compiler with switch warnings points here when a result
    // is added. Apart from the once-only notice after a lost semifinal, the alerts come back each
    // time the tournament is opened.
    switch (resultadoDe(torneo, Jugador::id())) {
    case Ninguno:
        return;
    case Eliminado:
        return mostrarAlerta("perdido_torneo");
    case PerdidaSemifinal:
        // Tested first, so that a cancelled match for third place does not use up the once-only
        // notice.
        if (tercerPuestoCancelado(torneo))
            mostrarAlerta("ganado_tercer_puesto_cancelada");
        else if (tocaAvisarDelTercerPuesto(torneo.getIdTorneo()))
            mostrarAlerta("perdido_torneo_tercer_cuarto");
        return;
    case Tercero:
        return mostrarAlerta("ganado_tercer_puesto");
    case Cuarto:
        return mostrarAlerta("perdido_tercer_puesto");
    case Segundo:
        return mostrarAlerta("segundo_puesto");
    case Primero:
        return mostrarAlerta("primer_puesto", "alerta_ronda_final.png");
    case RendidoEnSemifinal:
        return mostrarAlerta("rendido_torneo_yo");
    case TerceroPorRendicion:
        return mostrarAlerta("rendido_torneo_otro_tercero");
    }
}

void PantallaTorneo::onCancel() {
    // With a bracket on display, closing an alert needs no change of scene.
    if (!hayCuadro_)
        cambiarEscena(PantallaPrincipal::createScene());
}

} // namespace kwizendor
