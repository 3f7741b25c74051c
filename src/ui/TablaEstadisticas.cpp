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

/// A tile's figures, from the middle of its line of counts.
constexpr float DX_ACIERTOS = -28;
constexpr float DX_FALLOS = 42;
constexpr float DX_PORCENTAJE = 22;
constexpr float DY_PORCENTAJE = 37;

float xDeColumna(int columna) {
    return 88 + 152 * static_cast<float>(columna);
}

Punto lugarDeCelda(int indice) {
    const int fila = indice / COLUMNAS;
    return {xDeColumna(indice % COLUMNAS), 650 - 91 * static_cast<float>(fila)};
}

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
    return Letra::texto(30);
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
        const Punto lugar = lugarDeCelda(indice++);
        const int aciertos = estadis.getAciertosCat(categoria);
        const int fallos = estadis.getFallosCat(categoria);
        ponerCuenta(aciertos, letraDeCuenta(), lugar.mas(DX_ACIERTOS, 0));
        ponerCuenta(fallos, letraDeCuenta(), lugar.mas(DX_FALLOS, 0));
        ponerLiteral(*this, porcentaje(aciertos, fallos), letraDePorcentaje().sinPasarDe(76),
                     lugar.mas(DX_PORCENTAJE, DY_PORCENTAJE));
        totalAciertos += aciertos;
        totalFallos += fallos;
    }

    ponerCuenta(totalAciertos, letraDeCuenta(60), {262, 468});
    ponerCuenta(totalFallos, letraDeCuenta(60), {392, 468});
    std::string total = porcentaje(totalAciertos, totalFallos);
    if (totalAciertos + totalFallos >= 1 || !primeraVez)
        total = fmt::format("{} {}", Utilidades::obtenerCadenaIdioma("total"), total);
    ponerLiteral(*this, total, letraDePorcentaje(), {326, 505});

    ponerBalance(0, "estrellas", std::to_string(estadis.getEstrellasGanadas()),
                 std::to_string(estadis.getEstrellasPerdidas()));
    ponerBalance(1, "retos", std::to_string(estadis.getRetosGanados()), std::to_string(estadis.getRetosPerdidos()));
}

void TablaEstadisticas::ponerBalance(int columna, std::string_view titulo, const std::string& ganados,
                                     const std::string& perdidos) {
    const float x = xDeColumna(columna);
    ponerTexto(*this, titulo, Letra::texto(24).negra().sinPasarDe(126), {x, 403});
    ponerLiteral(*this, ganados, letraDeCuenta().negra(), {x + DX_ACIERTOS, 320});
    ponerLiteral(*this, perdidos, letraDeCuenta().negra(), {x + DX_FALLOS, 320});
    ponerLiteral(*this, porcentaje(Utilidades::aEntero(ganados), Utilidades::aEntero(perdidos)),
                 letraDePorcentaje().negra().sinPasarDe(76), {x + DX_PORCENTAJE, 320 + DY_PORCENTAJE});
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
