#pragma once

// What lies on the board: the players' flowers and tokens, and the die. It knows no rule and takes no touch.

#include "core/DatosPartida.h"
#include "ui/Maqueta.h"

#include <array>

namespace kwizendor {

class VistaTablero : public Node {
public:
    explicit VistaTablero(const DatosPartida& partida);

    /// Stands for all the opponents of a game with several; null in a game of two.
    Sprite* btContrarios() const { return btContrarios_.get(); }

    /// Shows a wedge for each star that the record holds.
    void ponerGajos(const DatosPartida& partida);
    void ponerFicha(int casilla);
    /// Sparkles that fly from the star square of that category to the player's flower.
    void mostrarParticulasGanarEstrella(int categoria);

    // The state of the turn. Each of these takes the place of the last.

    /// Gives the tumbling die, for the screen to bind.
    Sprite& rodarDado();
    /// The face of the die, and a blinking token on each square that it reaches.
    void ponerTirada(int tirada, std::array<int, 2> destinos);
    /// Only when the game opens on the opponent's turn.
    void ponerTurnoDelRival();
    void despejar() { jugada_->detachChildren(); }

private:
    void ponerRival(const DatosPartida& partida);
    void ponerRivales(const DatosPartida& partida);

    Ref<Node> gajos_;
    Ref<Node> jugada_;
    Ref<Sprite> ficha_;
    Ref<Sprite> btContrarios_;
};

} // namespace kwizendor
