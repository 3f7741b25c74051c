#include "ui/Navegacion.h"

#include "engine/ColorLayer.h"
#include "engine/Stage.h"
#include "ui/Maqueta.h"

namespace kwizendor {
namespace {

using namespace std::chrono_literals;

/// The foot of the dark theme's background, and the light theme's paper.
constexpr engine::Color SUELO_OSCURO{0x1B, 0x22, 0x50};
constexpr engine::Color SUELO_CLARO{0xDD, 0xE3, 0xF7};

engine::Transition transicion(Desde desde) {
    using enum engine::Transition::Kind;
    switch (desde) {
    case Desde::Izquierda:
        return {SlideFromLeft, 0.2s};
    case Desde::Derecha:
        return {SlideFromRight, 0.2s};
    case Desde::Negro:
        return {FadeThroughBlack, 0.5s};
    case Desde::Corte:
        break;
    }
    return {};
}

} // namespace

engine::Ref<engine::Node> crearSuelo() {
    return engine::make<engine::ColorLayer>(hayTemaClaro() ? SUELO_CLARO : SUELO_OSCURO, TAMANO_DISENO);
}

void cambiarEscena(Escena escena, Desde desde) {
    engine::stage().show(std::move(escena), transicion(desde));
}

} // namespace kwizendor
