#include "screens/game/TablaDuelo.h"

#include "screens/game/IconoCategoria.h"

#include <algorithm>
#include <numeric>

namespace kwizendor {
namespace {

constexpr float ESCALA_ICONO = 0.7F;
constexpr float ALTURA_TOTAL = 307;

float alturaDe(std::size_t ronda) {
    return 675 - 95 * static_cast<float>(ronda);
}

Letra letraDePuntos() {
    return Letra::titulo(40).sinPasarDe(120);
}

} // namespace

TablaDuelo::TablaDuelo(const DatosPartida& partida, int rondasPropias, int rondasDelContrario) {
    const auto mios = ponerColumna(partida.puntos1, rondasPropias, 120);
    const auto suyos = ponerColumna(partida.puntos2, rondasDelContrario, 360);
    ponerTexto(*this, "total", Letra::titulo(26).sinPasarDe(120), {240, ALTURA_TOTAL});

    cargarIconosCategoria(partida.idioma);
    for (std::size_t i = 0; i < NUM_RONDAS; ++i) {
        const Punto centro{240, alturaDe(i)};
        if (i < mios.size() && i < suyos.size() && mios[i] != suyos[i])
            ponerFichaGanador(*this, mios[i] > suyos[i], centro).setScale(ESCALA_ICONO);
        if (i >= partida.categoriasDuelo.size())
            continue;
        if (auto* icono =
                ponerIconoCategoria(*this, partida.categoriasDuelo[i], partida.idioma, centro.masPixeles(0, -10)))
            icono->setScale(ESCALA_ICONO);
    }
}

std::vector<int> TablaDuelo::ponerColumna(std::vector<int> puntos, int rondas, float x) {
    puntos.resize(std::min<std::size_t>(puntos.size(), std::clamp(rondas, 0, NUM_RONDAS)));
    for (std::size_t i = 0; i < NUM_RONDAS; ++i)
        ponerLiteral(*this, i < puntos.size() ? std::to_string(puntos[i]) : "-", letraDePuntos().negra(),
                     {x, alturaDe(i) - 2});
    const auto total = std::accumulate(puntos.begin(), puntos.end(), std::int64_t{0});
    ponerLiteral(*this, std::to_string(total), letraDePuntos(), {x, ALTURA_TOTAL});
    return puntos;
}

} // namespace kwizendor
