/*
 * Draws the score table once, in the constructor: a column of points on each side, then the
 * winner's badge and the category icon of each round between them. `ponerColumna` hands back the
 * points it drew, and the winners are worked out from those alone, so a round hidden on either
 * side gives no winner away.
 */
#include "screens/game/TablaDuelo.h"

#include "screens/game/IconoCategoria.h"

#include <algorithm>
#include <numeric>

namespace kwizendor {
namespace {

constexpr float ESCALA_ICONO = 0.7F;
constexpr float ALTURA_TOTAL = 310;
constexpr float ALTURA_ROTULO_TOTAL = 305;
/// The points stand a little above their row's centre.
constexpr float SUBIDA_PUNTOS = 5;

// Counts from 0: the first round stands at 675 and the fourth at 390, above the totals at 310.
float alturaDe(std::size_t ronda) {
    return 675 - 95 * static_cast<float>(ronda);
}

/// Every text of the table fills a box of 240 × 50 design pixels from its top, drawn at the size given, which the
/// adjustment of nominal sizes leaves alone.
Letra letraDeTabla(int tamano) {
    return Letra::titulo(tamano + ajusteFuente).caja(Caja::enPixeles(240, 50)).centrada().enUnaLinea();
}

} // namespace

TablaDuelo::TablaDuelo(const DatosPartida& partida, int rondasPropias, int rondasDelContrario) {
    const auto mios = ponerColumna(partida.puntos1, rondasPropias, 120);
    const auto suyos = ponerColumna(partida.puntos2, rondasDelContrario, 360);
    ponerTexto(*this, "total", letraDeTabla(36), {240, ALTURA_ROTULO_TOTAL});

    cargarIconosCategoria(partida.idioma);
    for (std::size_t i = 0; i < NUM_RONDAS; ++i) {
        const Punto centro{240, alturaDe(i)};
        // A draw gets no badge.
        if (i < mios.size() && i < suyos.size() && mios[i] != suyos[i])
            ponerFichaGanador(*this, mios[i] > suyos[i], centro).setScale(ESCALA_ICONO);
        // Checked after the badge, so that a round without a category still shows its winner.
        if (i >= partida.categoriasDuelo.size())
            continue;
        if (auto* icono =
                ponerIconoCategoria(*this, partida.categoriasDuelo[i], partida.idioma, centro.masPixeles(0, -10)))
            icono->setScale(ESCALA_ICONO);
    }
}

std::vector<int> TablaDuelo::ponerColumna(std::vector<int> puntos, int rondas, float x) {
    // Clamping first turns a negative count into 0 instead of a huge unsigned size, and the
    // minimum only ever shortens the list. Points {3, 5, 2} with `rondas` 2 leave {3, 5}: two
    // dashes follow and the total is 8.
    puntos.resize(std::min<std::size_t>(puntos.size(), std::clamp(rondas, 0, NUM_RONDAS)));
    for (std::size_t i = 0; i < NUM_RONDAS; ++i)
        ponerLiteral(*this, i < puntos.size() ? std::to_string(puntos[i]) : "-", letraDeTabla(40).negra(),
                     {x, alturaDe(i) + SUBIDA_PUNTOS});
    // Summed in 64 bits, since a few large values could overflow an `int`.
    const auto total = std::accumulate(puntos.begin(), puntos.end(), std::int64_t{0});
    ponerLiteral(*this, std::to_string(total), letraDeTabla(40), {x, ALTURA_TOTAL});
    return puntos;
}

} // namespace kwizendor
