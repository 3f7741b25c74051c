/*
 * Turns the state of the form into a game when the play button is pressed. Practice and
 * multiplayer branch off first; the other modes share the choice of an opponent and then split
 * into a live duel or a game by turns. Known opponents are checked against the limit of games
 * before any request goes out. Created games pass through the inherited `crear`, while live duels
 * are left to `busqueda_`.
 */
#include "net/DatosListaJugadas.h"
#include "screens/game/PantallaPractica.h"
#include "screens/lobby/ModosJuego.h"
#include "screens/lobby/PantallaNuevaPartida.h"

#include <algorithm>

namespace kwizendor {
namespace {

/// With more games than this against an opponent, no further one is created.
constexpr int LIMITE_MISMO = 2;
// Counts opponents without the player, so the smallest multiplayer game has three people.
constexpr std::size_t MIN_CONTRINCANTES_MULTI = 2;

// The three tables differ in how the opponent is known: not at all, by player id or by network id.
// Three modes are enough, because `jugar` has dealt with practice and multiplayer before.
constexpr PorModo ACCIONES_ALEATORIA{Constantes::ACCION_PARTIDA_ALEATORIA, Constantes::ACCION_PARTIDA_ALEATORIA_3R,
                                     Constantes::ACCION_PARTIDA_ALEATORIA_DUELO_PREG};
constexpr PorModo ACCIONES_USUARIO{Constantes::ACCION_PARTIDA_USUARIO, Constantes::ACCION_PARTIDA_USUARIO_3R,
                                   Constantes::ACCION_PARTIDA_USUARIO_DUELO_PREG};
constexpr PorModo ACCIONES_USUARIO_FB{Constantes::ACCION_PARTIDA_USUARIO_FB, Constantes::ACCION_PARTIDA_USUARIO_3R_FB,
                                      Constantes::ACCION_PARTIDA_USUARIO_DUELO_PREG_FB};

} // namespace

void PantallaNuevaPartida::jugar() {
    if (modoJuego == Constantes::PARAM_MODO_PARTIDA_PRACTICA) {
        cambiarEscena(PantallaPractica::createScene(selectorIdioma_->idioma(), categoriaPractica));
        return;
    }
    if (esMultiple()) {
        crearPartidaMultiple();
        return;
    }

    const std::optional<Amigo> contrincante = contrincanteElegido();
    // `puedeJugarCon` shows the alert itself, so nothing is left to do here on refusal. A random
    // opponent is not checked.
    if (contrincante && !puedeJugarCon({*contrincante}, LIMITE_MISMO))
        return;
    engine::log("tipoPartida {}", esEnDirecto() ? 2 : 1);
    if (esEnDirecto())
        jugarEnDirecto(contrincante);
    else
        crearPartidaPorTurnos(contrincante);
}

DatosListaJugadas PantallaNuevaPartida::peticionDePartida() const {
    DatosListaJugadas peticion;
    peticion.setIdUsuario(Jugador::id()).set("nombre", Jugador::nombre()).set("idioma", selectorIdioma_->idioma());
    return peticion;
}

void PantallaNuevaPartida::crearPartidaMultiple() {
    std::vector<int> jugadores = idsDe(contrincantesMulti);
    // The size is tested first because `std::ranges::min` must not be given an empty list. The
    // second test wants a real player id for everyone: with ids 12 and 0 there are enough
    // opponents, but the minimum of 0 is refused with the same alert.
    if (jugadores.size() < MIN_CONTRINCANTES_MULTI || std::ranges::min(jugadores) < 1) {
        mostrarAlerta("error_multijugador_pocos_jugadores");
        return;
    }
    if (!puedeJugarCon(contrincantesMulti, LIMITE_MISMO))
        return;

    // The player joins the list only after the checks, so as not to count towards the minimum.
    jugadores.push_back(Jugador::id());
    DatosListaJugadas peticion = peticionDePartida();
    peticion.setJugadoresServidor(jugadores);
    crear(peticion.setAccion(Constantes::ACCION_PARTIDA_MULTIJUGADOR));
}

void PantallaNuevaPartida::crearPartidaPorTurnos(const std::optional<Amigo>& contrincante) {
    DatosListaJugadas peticion = peticionDePartida();
    peticion.set("modoJuego", modoJuego);
    // The player id takes precedence over the network id. An opponent with neither leads to a
    // random game, just like no opponent at all.
    if (contrincante && contrincante->idUsuario != 0)
        peticion.set("idJugador2", contrincante->idUsuario).setAccion(ACCIONES_USUARIO.para(modoJuego));
    else if (contrincante && !contrincante->idFB.empty())
        peticion.setIdFb(contrincante->idFB).setAccion(ACCIONES_USUARIO_FB.para(modoJuego));
    else
        peticion.setAccion(ACCIONES_ALEATORIA.para(modoJuego));
    crear(peticion);
}

void PantallaNuevaPartida::jugarEnDirecto(const std::optional<Amigo>& invitado) {
    // No game is requested through `crear` here. The search runs in `busqueda_`, which
    // `onCancelPartidaTR` can cancel.
    if (invitado)
        busqueda_.invitar(*invitado, selectorIdioma_->idioma());
    else
        busqueda_.buscar(selectorIdioma_->idioma());
    Utilidades::trackGoogleAnalytics("PARTIDA REAL");
}

} // namespace kwizendor
