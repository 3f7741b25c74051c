#pragma once

// The table of a question duel: four rounds, each with its category, both players' points and its winner, above the
// totals. What the record does not hold is left out.

#include "core/DatosPartida.h"
#include "ui/Maqueta.h"

namespace kwizendor {

class TablaDuelo : public Node {
public:
    static constexpr int NUM_RONDAS = 4;

    /// The counts say how many rounds, from the first, show the player's points and the opponent's.
    TablaDuelo(const DatosPartida& partida, int rondasPropias, int rondasDelContrario);

private:
    /// Draws one player's points and their total, and returns those shown.
    std::vector<int> ponerColumna(std::vector<int> puntos, int rondas, float x);
};

} // namespace kwizendor
