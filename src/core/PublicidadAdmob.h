#pragma once

// The commands for the advertising banner, which the platform layer shows. None of them has a reply.

#include "bridge/Bridge.h"

namespace kwizendor {

class PublicidadAdmob {
public:
    /// A full-screen advertisement is due once `BDLocal::obtenerPubliCompleta` is above this.
    static constexpr int NUM_VECES_PUBLI = 2;

    static void ponerPublicidadBanner() { bridge::send("ponerPublicidad"); }
    static void subirPublicidadBanner() { bridge::send("subirPublicidad"); }
    static void bajarPublicidadBanner() { bridge::send("bajarPublicidad"); }
    static void quitarPublicidadBanner() { bridge::send("quitarPublicidad"); }
    static void ponerVisibleBanner() { bridge::send("ponerVisibleBanner"); }
    static void cambiarPublicidadBanner(const engine::Value& ajustes) { bridge::send("cambiarPublicidad", ajustes); }

    /// There is no edition without advertising.
    static bool esAddFree() { return false; }
};

} // namespace kwizendor
