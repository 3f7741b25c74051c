#pragma once

// One game as a game screen plays it. The list row that opens it, the tutorial and the screen share one record.

#include "core/Casilla3R.h"
#include "core/Estrellas.h"
#include "engine/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kwizendor {

class Torneo;

struct DatosPartida : engine::RefCounted {
    int idPartida = 0;
    /// One of `Constantes::PARAM_MODO_PARTIDA_*`.
    int modoJuego = 0;
    /// One of `Constantes::ESTADO_PARTIDA_*`.
    int estado = 0;
    int ronda = 0;
    int tuturno = 0;
    /// The winner's user identifier; -1 while unknown.
    int ganador = -1;
    /// The language of the questions.
    std::string idioma;
    std::string nombreContrincante;
    int idJugador2 = 0;
    int icono = 0;
    int tipoPartida = 0;
    /// 2 when the player must accept the game, 0 or 1 when it waits for someone else, -1 when nothing is pending.
    int tipoPendiente = -1;
    bool abiertaDesdeTerminadas = false;

    /// 0 outside a tournament.
    int idTorneo = 0;
    /// Set only by the main screen's tournament rows and by the tournament screen.
    std::shared_ptr<const Torneo> torneo;

    // Wildcards: the uses left of each, and whether to offer the gift.
    int comodin1 = 0;
    int comodin2 = 0;
    int comodin3 = 0;
    int mostrarPopComodines = 0;

    // The board game.
    int casilla = 0;
    int casilla_otro = 0;
    Estrellas estrellitas;
    Estrellas estrellitasOtro;

    // The board game with several opponents. Each list holds one element per opponent, in the same order.
    /// "SI" or "NO".
    std::string partidaMultiple = "NO";
    std::vector<std::string> jugadores;
    std::vector<int> idsContrarios;
    std::vector<int> casillas;
    std::vector<Estrellas> estrellitasMulti;
    std::int64_t fechaUltimoChat = 0;

    // The board game's challenge.
    /// Empty when none is pending.
    std::string idReto;
    int idJugadorRetador = 0;
    int idRetado = 0;
    int categoria = 0;
    /// The category of the star at stake; 0 for none.
    int estrellita = 0;
    int aciertos1 = 0;
    int aciertos2 = 0;

    // The question duel: one element per round, at most four.
    std::vector<int> puntos1;
    std::vector<int> puntos2;
    std::vector<int> categoriasDuelo;

    /// Three-in-a-row: nine cells, row by row from the top left.
    std::vector<Casilla3R> casillas3R;

    bool esMultiple() const { return partidaMultiple == "SI"; }
    /// The stars of that opponent in a game with several; null when there is no such opponent.
    Estrellas* estrellasDe(int idContrario) {
        for (std::size_t i = 0; i < idsContrarios.size() && i < estrellitasMulti.size(); ++i)
            if (idsContrarios[i] == idContrario)
                return &estrellitasMulti[i];
        return nullptr;
    }
};

} // namespace kwizendor
