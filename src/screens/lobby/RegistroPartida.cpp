/*
 * Copies a row of the game list into the record that a game's screen takes. registroParaVer fills
 * in the state of the game, and registroParaJugar builds on it by adding the wildcards. A field
 * added to the first therefore reaches both.
 */
#include "screens/lobby/RegistroPartida.h"

namespace kwizendor {

engine::Ref<DatosPartida> registroParaVer(const DatosListaJugadas& jugada) {
    auto partida = engine::make<DatosPartida>();
    partida->idPartida = jugada.getIdPartida();
    partida->modoJuego = jugada.getModoJuego();
    partida->tipoPartida = jugada.getInt("tipoPartida");
    partida->estado = jugada.getEstado();
    partida->tuturno = jugada.getTuturno();
    partida->ronda = jugada.getRonda();
    partida->ganador = jugada.getGanador();
    partida->idioma = jugada.getTexto("idioma");
    partida->nombreContrincante = jugada.getTexto("nombre");
    partida->idJugador2 = jugada.getIdJugador2();

    partida->puntos1 = jugada.puntos1;
    partida->puntos2 = jugada.puntos2;
    partida->categoriasDuelo = jugada.categoriasDuelo;
    partida->casillas3R = jugada.casillas3R;

    partida->casilla = jugada.getCasilla();
    partida->casilla_otro = jugada.getCasilla_otro();
    partida->estrellitas = jugada.estrellitas;
    partida->estrellitasOtro = jugada.estrellitasOtro;
    partida->idReto = jugada.getIdReto();
    partida->partidaMultiple = jugada.getPartidaMultiple();
    // The number of players decides here, not the text in partidaMultiple, which is copied for
    // every game. For a duel the fields below keep the defaults of a new record.
    if (esMultiple(jugada)) {
        partida->jugadores = jugada.jugadores;
        partida->idsContrarios = jugada.contrarios;
        partida->casillas = jugada.casillas;
        partida->estrellitasMulti = jugada.estrellitasMulti;
        partida->fechaUltimoChat = jugada.getFechaUltimoChat();
        partida->idJugadorRetador = jugada.getIdJugadorRetador();
    }
    return partida;
}

// Finished games are opened without this step, so their records carry no wildcards from the row.
engine::Ref<DatosPartida> registroParaJugar(const DatosListaJugadas& jugada) {
    auto partida = registroParaVer(jugada);
    partida->comodin1 = jugada.getComodin1();
    partida->comodin2 = jugada.getComodin2();
    partida->comodin3 = jugada.getComodin3();
    partida->mostrarPopComodines = jugada.getMostrarPopComodines();
    return partida;
}

} // namespace kwizendor
