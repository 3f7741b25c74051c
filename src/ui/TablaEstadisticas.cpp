#include "ui/TablaEstadisticas.h"

#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "net/EstadisPartidaActual.h"

#include <fmt/core.h>

#include <array>

namespace kwizendor {
namespace {

/// The categories' tiles, row by row.
constexpr std::array CATEGORIAS{1, 6, 2, 4, 5, 3, 7};
constexpr int COLUMNAS = 3;

// Of the tiles, by column and by line.
constexpr std::array X_ACIERTOS{65.0F, 220.0F, 375.0F};
constexpr std::array X_FALLOS{138.0F, 283.0F, 438.0F};
constexpr std::array X_PORCENTAJE{120.0F, 270.0F, 422.0F};
constexpr std::array Y_CUENTAS{645.0F, 555.0F, 466.0F};
constexpr std::array Y_PORCENTAJE{680.0F, 595.0F, 508.0F};

// The totals follow the last tile on its line.
constexpr Punto ACIERTOS_TOTALES{250, 466};
constexpr Punto FALLOS_TOTALES{387, 466};

// Of the black blocks, by column.
constexpr std::array X_GANADOS{65.0F, 215.0F, 365.0F};
constexpr std::array X_PERDIDOS{135.0F, 285.0F, 435.0F};
constexpr std::array X_BALANCE{130.0F, 280.0F, 430.0F};
constexpr std::array X_TITULO_BALANCE{90.0F, 240.0F, 390.0F};
constexpr float Y_TITULO_BALANCE = 405;
constexpr float Y_BALANCE = 355;
constexpr float Y_GANADOS = 318;
/// The challenges' card ends where a single game's panel over the games' figures begins, 30 right of its share's
/// centre: a share as wide as "100%" shrinks to stay on its card. The other two cards leave more room on their side.
constexpr float ANCHO_BALANCE = 2 * (310 - X_BALANCE[1] - 2);

/// Truncated: 2 of 3 is 66%.
std::string porcentaje(std::int64_t aciertos, std::int64_t fallos) {
    const std::int64_t total = aciertos + fallos;
    return fmt::format("{}%", total < 1 ? 0 : aciertos * 100 / total);
}

/// A long count shrinks, to stay clear of the tick or cross before it.
Letra letraDeCuenta(float ancho = 36) {
    return Letra::texto(18).sinPasarDe(ancho);
}

Letra letraDePorcentaje() {
    return Letra::texto(32);
}

} // namespace

const char* TablaEstadisticas::fondo(std::string_view idioma) {
    return idioma == Constantes::IDIOMA_ESPANOL_FUT ? "estadis_fut.png" : "estadis.png";
}

void TablaEstadisticas::mostrar(const EstadisPartidaActual& estadis) {
    const bool primeraVez = children().empty();
    detachChildren();
    std::int64_t totalAciertos = 0;
    std::int64_t totalFallos = 0;
    int indice = 0;
    for (const int categoria : CATEGORIAS) {
        const auto columna = static_cast<std::size_t>(indice % COLUMNAS);
        const auto linea = static_cast<std::size_t>(indice++ / COLUMNAS);
        const int aciertos = estadis.getAciertosCat(categoria);
        const int fallos = estadis.getFallosCat(categoria);
        ponerCuenta(aciertos, letraDeCuenta(), {X_ACIERTOS[columna], Y_CUENTAS[linea]});
        ponerCuenta(fallos, letraDeCuenta(), {X_FALLOS[columna], Y_CUENTAS[linea]});
        ponerLiteral(*this, porcentaje(aciertos, fallos), letraDePorcentaje(),
                     {X_PORCENTAJE[columna], Y_PORCENTAJE[linea]});
        totalAciertos += aciertos;
        totalFallos += fallos;
    }

    ponerCuenta(totalAciertos, letraDeCuenta(60), ACIERTOS_TOTALES);
    ponerCuenta(totalFallos, letraDeCuenta(60), FALLOS_TOTALES);
    std::string total = porcentaje(totalAciertos, totalFallos);
    if (totalAciertos + totalFallos >= 1 || !primeraVez)
        total = fmt::format("{} {}", Utilidades::obtenerCadenaIdioma("total"), total);
    ponerLiteral(*this, total, letraDePorcentaje(), {lugares_.xPorcentajeTotal, Y_PORCENTAJE.back()});

    ponerBalance(0, "estrellas", std::to_string(estadis.getEstrellasGanadas()),
                 std::to_string(estadis.getEstrellasPerdidas()));
    ponerBalance(1, "retos", std::to_string(estadis.getRetosGanados()), std::to_string(estadis.getRetosPerdidos()));
}

void TablaEstadisticas::ponerBalance(int columna, std::string_view titulo, const std::string& ganados,
                                     const std::string& perdidos) {
    const auto i = static_cast<std::size_t>(columna);
    const float xTitulo = columna == 0 ? lugares_.xTituloEstrellas : X_TITULO_BALANCE[i];
    ponerTexto(*this, titulo, Letra::texto(24).negra().caja({200, 40}).centrada().enUnaLinea(),
               {xTitulo, Y_TITULO_BALANCE});
    ponerLiteral(*this, ganados, letraDeCuenta().negra(), {X_GANADOS[i], Y_GANADOS});
    ponerLiteral(*this, perdidos, letraDeCuenta().negra(), {X_PERDIDOS[i], Y_GANADOS});
    ponerLiteral(*this, porcentaje(Utilidades::aEntero(ganados), Utilidades::aEntero(perdidos)),
                 letraDePorcentaje().negra().sinPasarDe(ANCHO_BALANCE), {X_BALANCE[i], Y_BALANCE});
}

void TablaEstadisticas::ponerCuenta(std::int64_t cuenta, const Letra& letra, Punto centro) {
    ponerLiteral(*this, std::to_string(cuenta), letra, centro);
}

Sprite& ponerBtCompartir(Node& padre, Punto centro) {
    Sprite& boton = ponerImagen(padre, "bt_facebook.png", centro);
    const engine::Vec2 medio = boton.size().centre();
    ponerTexto(boton, "comparte", Letra::titulo(16), Punto::enPixeles(medio.x + 20, medio.y));
    return boton;
}

} // namespace kwizendor
