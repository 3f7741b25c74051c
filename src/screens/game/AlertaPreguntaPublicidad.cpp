#include "core/PublicidadAdmob.h"
#include "screens/game/AlertaPregunta.h"
#include "ui/Plataforma.h"

namespace kwizendor {

void AlertaPregunta::precargarPublicidad() {
    if (!PublicidadAdmob::esAddFree())
        bridge::send("cargarPublicidadCompleta");
}

void AlertaPregunta::ponerPublicidadCompleta() {
    const auto resetearPubliCompleta = [this](const engine::Value&) {
        engine::log("resetearPubliCompleta");
        BDLocal::resetearPubliCompleta();
        after(pausaTrasPublicidad, [this] { dejamosPulsarPartida = true; });
    };
    const auto publicidadNoCargada = [this](const engine::Value&) {
        engine::log("publicidadNoCargada");
        dejamosPulsarPartida = true;
    };

    constexpr const char* GRUPO = "PubliSelectors";
    bridge::bridge().forget(GRUPO);
    engine::log("mostramos publicidad");
    llamarPlataforma(*this, {.mensaje = "mostrarPublicidadCompleta",
                             .valor = engine::ValueMap{{"ordenPublicidad", Constantes::ORDEN_PUBLICIDAD}},
                             .grupo = GRUPO,
                             .respuestas = {{"resetearPubliCompleta", resetearPubliCompleta},
                                            {"publicidadNoCargada", publicidadNoCargada}}});
}

void AlertaPregunta::programarPublicidad() {
    after(0s, [this] { ponerPublicidadCompleta(); });
}

void AlertaPregunta::esperarPublicidad() {
    engine::log("num publi {}", BDLocal::obtenerPubliCompleta());
    if (PublicidadAdmob::esAddFree())
        return;
    dejamosPulsarPartida = false;
    programarPublicidad();
}

} // namespace kwizendor
