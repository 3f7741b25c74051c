/*
 * Sets the game up at launch, halts it in the background and decides what to show on return.
 * Launching fills the table of scene makers before the splash becomes the scene. Coming back lifts
 * the pauses, then leaves the scene alone, lets its screen look for a notification or replaces it
 * with PantallaPrincipal.
 */
#include "app/AppDelegate.h"

#include "core/MensajesPlataforma.h"
#include "core/PantallasNotificacion.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "screens/game/PantallaDueloPreg.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/PantallaTresRaya.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTorneo.h"
#include "screens/start/PantallaSplash.h"

namespace kwizendor {
namespace {

// Wraps a screen's createScene in a function of one fixed signature, whose address can go into the
// table.
template <class Pantalla>
Escena escenaPorId(const std::string& id) {
    return Pantalla::createScene(id);
}

/// Tells the platform layer who the stored user is, once ever.
void reenviarUsuario() {
    if (BDLocal::getBoolForKey(BDLocal::LOGIN_REENVIADO))
        return;
    // Set before the call, so that the user is not handed over again whatever becomes of it.
    BDLocal::setTrueForKey(BDLocal::LOGIN_REENVIADO);
    MensajesPlataforma::guardarUsuario(Jugador::id(), Jugador::nombre(),
                                       BDLocal::getStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO));
}

} // namespace

void AppDelegate::alLanzar() {
    engine::files().setSearchFolders({"img", "img/tutoriales", "fonts"});
    pantallasNotificacion() = {.dueloPreg = escenaPorId<PantallaDueloPreg>,
                               .tablero = escenaPorId<PantallaTablero>,
                               .tresRaya = escenaPorId<PantallaTresRaya>,
                               .torneo = escenaPorId<PantallaTorneo>,
                               .principal = PantallaPrincipal::createScene};
    if (!Jugador::ponerValoresIniciales())
        reenviarUsuario();
    cambiarEscena(PantallaSplash::scene());
}

void AppDelegate::alPasarAlFondo() {
    engine::log("Background");
    engine::stage().setPaused(true);
    engine::audio().setPaused(true);
}

void AppDelegate::alVolverAlFrente() {
    engine::log("ForeGround");
    engine::stage().setPaused(false);
    engine::audio().setPaused(false);
    // The stage and the audio already run again, so leaving here skips only the choice of screen.
    if (!Jugador::haEntrado() || Constantes::LOGANDO_FB)
        return;

    // Comes before the look at the current scene, which is replaced whatever it is.
    if (!BDLocal::getStringForKey(BDLocal::HAY_PETICION).empty()) {
        engine::log("HAY PETICION");
        cambiarEscena(PantallaPrincipal::createScene());
        return;
    }

    Node* escena = engine::stage().scene();
    if (!escena)
        return;
    // The cast goes sideways from Node to Alertas. It gives null for a null child as well as for
    // one that is no Alertas, and PantallaPrincipal takes over in both cases.
    if (auto* pantalla = dynamic_cast<Alertas*>(escena->childWithTag(PantallaBase::TAG_PANTALLA))) {
        engine::log("mira notificacion");
        pantalla->mirarNotificacion(*escena);
    } else {
        engine::log("No es pantalla base");
        cambiarEscena(PantallaPrincipal::createScene());
    }
}

} // namespace kwizendor
