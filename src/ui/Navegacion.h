#pragma once

// Moving between screens. Each screen stands alone in a scene, which its static `createScene` builds.

#include "engine/Node.h"

namespace kwizendor {

using Escena = engine::Ref<engine::Node>;
using Accion = std::function<void()>;

/// How a scene comes in: at once, sliding for 0.2 s, or fading through black for 0.5 s.
enum class Desde { Corte, Izquierda, Derecha, Negro };

/// Takes effect when the frame ends, so a handler may go on using its own screen.
void cambiarEscena(Escena escena, Desde desde = Desde::Corte);

/// The ground of the theme, which shows where a screen has no background of its own.
engine::Ref<engine::Node> crearSuelo();

/// The body of a `createScene`. A screen whose `init` fails leaves its scene bare.
template <class Pantalla, class... Args>
Escena crearEscena(Args&&... args) {
    Escena escena = engine::make<engine::Node>();
    escena->add(crearSuelo());
    const auto pantalla = engine::make<Pantalla>();
    if (pantalla->init(std::forward<Args>(args)...))
        escena->add(pantalla);
    return escena;
}

/// The tags of the scenes of a game or a tournament, and of the screens deep in the menu and the factory.
inline constexpr int TAG_ESCENA_JUEGO = 100;
inline constexpr int TAG_ESCENA_DETALLE = 200;

template <class Pantalla, class... Args>
Escena crearEscenaConTag(int tag, Args&&... args) {
    Escena escena = crearEscena<Pantalla>(std::forward<Args>(args)...);
    escena->setTag(tag);
    return escena;
}

/// An action that opens the screen: `irA<PantallaRanking>(Desde::Derecha, RANKING_TABLERO)`.
template <class Pantalla, class... Args>
Accion irA(Desde desde, Args... args) {
    return [=] { cambiarEscena(Pantalla::createScene(args...), desde); };
}

} // namespace kwizendor
