/*
 * Shows a picture and lets salir choose the next scene after half a second. A signed-in player
 * waits for the answer about a notification, while others go to the entry screen, or to the short
 * tutorial the first time.
 */
#include "screens/start/PantallaSplash.h"

#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaTutoriales.h"
#include "ui/Notificacion.h"

namespace kwizendor {

Escena PantallaSplash::scene() {
    return crearEscena<PantallaSplash>();
}

PantallaSplash::~PantallaSplash() {
    engine::log("destruye splash");
}

bool PantallaSplash::init() {
    engine::log("splash");
    ponerImagen(*this, "splash.jpg", CENTRO);
    after(0.5s, [this] { salir(); });
    return true;
}

void PantallaSplash::salir() {
    if (Jugador::haEntrado()) {
        pedirNotificacion(*this, "PantallaSplashSelectors", recibirNotificacion);
    } else if (BDLocal::getBoolForKey(BDLocal::MOSTRAR_TUTO_INICIAL)) {
        engine::log("sale directo");
        cambiarEscena(PantallaEntrada::createScene(), Desde::Negro);
    } else {
        // True means that the tutorial has been offered. It is set before the scene changes, so
        // leaving the tutorial halfway does not bring it back.
        BDLocal::setTrueForKey(BDLocal::MOSTRAR_TUTO_INICIAL);
        cambiarEscena(PantallaTutoriales::createScene(PantallaTutoriales::Version::Corta), Desde::Negro);
    }
}

// A map is a notification to follow; with other answers the player goes to the main screen.
void PantallaSplash::recibirNotificacion(const engine::Value& notificacion) {
    engine::log("PantallaSplash::recibirNotificacion");
    if (notificacion.isMap())
        seguirNotificacion(notificacion);
    else
        cambiarEscena(PantallaPrincipal::createScene(), Desde::Negro);
}

} // namespace kwizendor
