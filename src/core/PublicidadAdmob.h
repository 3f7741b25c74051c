#pragma once

// The commands for the advertising banner, which the platform layer shows. None of them has a reply.

#include "core/MensajesPlataforma.h"

namespace kwizendor {

class PublicidadAdmob {
public:
    /// A full-screen advertisement is due once `BDLocal::obtenerPubliCompleta` is above this.
    static constexpr int NUM_VECES_PUBLI = 2;

    static void ponerPublicidadBanner() { MensajesPlataforma::enviar(MensajesPlataforma::PONER_PUBLICIDAD); }
    static void subirPublicidadBanner() { MensajesPlataforma::enviar(MensajesPlataforma::SUBIR_PUBLICIDAD); }
    static void bajarPublicidadBanner() { MensajesPlataforma::enviar(MensajesPlataforma::BAJAR_PUBLICIDAD); }
    static void quitarPublicidadBanner() { MensajesPlataforma::enviar(MensajesPlataforma::QUITAR_PUBLICIDAD); }
    static void ponerVisibleBanner() { MensajesPlataforma::enviar(MensajesPlataforma::PONER_VISIBLE_BANNER); }
    static void cambiarPublicidadBanner(const engine::Value& ajustes) {
        MensajesPlataforma::enviar(MensajesPlataforma::CAMBIAR_PUBLICIDAD, ajustes);
    }

    /// There is no edition without advertising.
    static bool esAddFree() { return false; }
};

} // namespace kwizendor
