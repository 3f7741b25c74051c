#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"

namespace kwizendor {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view ACCION_REBOTE = "animacionBoton";
constexpr auto MEDIO_REBOTE = 0.05s;
/// Added to the scale, whatever that is.
constexpr engine::Vec2 AUMENTO_REBOTE{0.2F, 0.2F};

std::string nombreDeCuadro(std::string_view nombre, int numero) {
    return fmt::format("{}_{}.png", nombre, numero);
}

/// Leaves out the frames that no loaded sheet has.
std::vector<std::string> cuadrosDe(std::string_view nombre, int numCuadros) {
    std::vector<std::string> cuadros;
    for (int numero = 1; numero <= numCuadros; ++numero)
        if (auto cuadro = nombreDeCuadro(nombre, numero); engine::pictures().hasFrame(cuadro))
            cuadros.push_back(std::move(cuadro));
    return cuadros;
}

enum class AlTerminar { Quitar, Repetir };

engine::Ref<engine::Sprite> animar(engine::Node& capa, std::string_view nombre, engine::Vec2 posicion, int numCuadros,
                                   engine::Seconds porCuadro, int z, AlTerminar alTerminar) {
    const auto cuadros = cuadrosDe(nombre, numCuadros);
    auto sprite = engine::make<engine::Sprite>(cuadros.empty() ? nombreDeCuadro(nombre, 1) : cuadros.front());
    capa.add(sprite, z).setPosition(posicion);

    const auto pasada = cuadros.empty() ? engine::act::wait(porCuadro) : engine::act::showFrames(cuadros, porCuadro);
    if (alTerminar == AlTerminar::Repetir)
        sprite->loop({pasada});
    else
        sprite->run({pasada, engine::act::detach()});
    return sprite;
}

} // namespace

void Utilidades::crearFicheroPlist(std::string_view hoja) {
    engine::pictures().loadSheet(hoja);
}

engine::Ref<engine::Sprite> Utilidades::createImgDePlist(std::string_view nombre) {
    if (!engine::pictures().hasFrame(nombre))
        engine::log("no exite la imagen {} en ningun plist", nombre);
    return engine::make<engine::Sprite>(nombre);
}

engine::Ref<engine::Sprite> Utilidades::createFichaDePlist(int tipo, int casilla) {
    const bool enTablero = casilla >= 1 && casilla <= Constantes::NUM_CASILLAS;
    return createImgDePlist(fmt::format("ficha{}_{}.png", tipo, enTablero ? casilla : 1));
}

void Utilidades::animacionBoton(engine::Node& boton) {
    // A second bounce would take the enlarged scale for the one to come back to.
    if (boton.isRunning(ACCION_REBOTE))
        return;
    const auto reposo = boton.scale();
    boton.run({engine::act::scaleTo(MEDIO_REBOTE, reposo + AUMENTO_REBOTE), engine::act::scaleTo(MEDIO_REBOTE, reposo)},
              ACCION_REBOTE);
}

engine::Ref<engine::Sprite> Utilidades::mostrarAnimacion(engine::Node& capa, std::string_view nombre,
                                                         engine::Vec2 posicion, int numCuadros,
                                                         engine::Seconds porCuadro, int z) {
    return animar(capa, nombre, posicion, numCuadros, porCuadro, z, AlTerminar::Quitar);
}

engine::Ref<engine::Sprite> Utilidades::mostrarAnimacionInfinita(engine::Node& capa, std::string_view nombre,
                                                                 engine::Vec2 posicion, int numCuadros,
                                                                 engine::Seconds porCuadro, int z) {
    return animar(capa, nombre, posicion, numCuadros, porCuadro, z, AlTerminar::Repetir);
}

engine::Ref<engine::TextField> Utilidades::campoInput(std::string_view pista, engine::Vec2 posicion,
                                                      engine::Size tamano, int longitudMaxima, int tipo) {
    auto campo = engine::make<engine::TextField>(engine::TextField::Options{
        .size = tamano,
        .background = "campo_input.jpg",
        .style = {.font = "Arial GEO.ttf", .size = 32, .color = engine::BLACK},
        .placeholder = std::string(pista),
        .maxLength = longitudMaxima,
        .password = tipo == CAMPO_CLAVE,
    });
    campo->setPosition(posicion);
    return campo;
}

} // namespace kwizendor
