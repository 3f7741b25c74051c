#include "ui/TablaEstadisticas.h"

#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "net/EstadisPartidaActual.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

struct Celda {
    int categoria;
    Punto aciertos;
    Punto fallos;
    Punto porcentaje;
};

constexpr Celda CELDAS[] = {
    {1, {65, 645}, {138, 645}, {120, 680}},  {6, {220, 645}, {283, 645}, {270, 680}},
    {2, {375, 645}, {438, 645}, {422, 680}}, {4, {65, 555}, {138, 555}, {120, 595}},
    {5, {220, 555}, {283, 555}, {270, 595}}, {3, {375, 555}, {438, 555}, {422, 595}},
    {7, {65, 466}, {138, 466}, {120, 508}},
};

constexpr float PASO_BALANCES = 150;

/// Truncated: 2 of 3 is 66%.
std::string porcentaje(std::int64_t aciertos, std::int64_t fallos) {
    const std::int64_t total = aciertos + fallos;
    return fmt::format("{}%", total < 1 ? 0 : aciertos * 100 / total);
}

/// A long count shrinks, to stay clear of the tick or cross before it.
Letra letraDeCuenta(float ancho = 38) {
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
    for (const Celda& celda : CELDAS) {
        const int aciertos = estadis.getAciertosCat(celda.categoria);
        const int fallos = estadis.getFallosCat(celda.categoria);
        ponerCuenta(aciertos, letraDeCuenta(), celda.aciertos);
        ponerCuenta(fallos, letraDeCuenta(), celda.fallos);
        ponerLiteral(*this, porcentaje(aciertos, fallos), letraDePorcentaje().sinPasarDe(66), celda.porcentaje);
        totalAciertos += aciertos;
        totalFallos += fallos;
    }

    ponerCuenta(totalAciertos, letraDeCuenta(60), {250, 466});
    ponerCuenta(totalFallos, letraDeCuenta(60), {387, 466});
    std::string total = porcentaje(totalAciertos, totalFallos);
    if (totalAciertos + totalFallos >= 1 || !primeraVez)
        total = fmt::format("{} {}", Utilidades::obtenerCadenaIdioma("total"), total);
    ponerLiteral(*this, total, letraDePorcentaje(), {314, 508});

    ponerBalance(0, "estrellas", std::to_string(estadis.getEstrellasGanadas()),
                 std::to_string(estadis.getEstrellasPerdidas()));
    ponerBalance(1, "retos", std::to_string(estadis.getRetosGanados()), std::to_string(estadis.getRetosPerdidos()));
}

void TablaEstadisticas::ponerBalance(int columna, std::string_view titulo, const std::string& ganados,
                                     const std::string& perdidos) {
    const float x = PASO_BALANCES * static_cast<float>(columna);
    ponerTexto(*this, titulo, Letra::texto(24).negra().sinPasarDe(126), {x + 88, 405});
    ponerLiteral(*this, ganados, letraDeCuenta().negra(), {x + 65, 318});
    ponerLiteral(*this, perdidos, letraDeCuenta().negra(), {x + 135, 318});
    ponerLiteral(*this, porcentaje(Utilidades::aEntero(ganados), Utilidades::aEntero(perdidos)),
                 letraDePorcentaje().negra().sinPasarDe(70), {x + 116, 355});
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
