#include "ui/Navegacion.h"

#include "engine/Stage.h"

namespace kwizendor {
namespace {

using namespace std::chrono_literals;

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

void cambiarEscena(Escena escena, Desde desde) {
    engine::stage().show(std::move(escena), transicion(desde));
}

} // namespace kwizendor
