#include "ui/PublicidadCompleta.h"

#include "bridge/Bridge.h"
#include "core/BDLocal.h"
#include "core/PublicidadAdmob.h"
#include "engine/Log.h"
#include "ui/Plataforma.h"

namespace kwizendor {
namespace {

constexpr const char* GRUPO = "PubliSelectors";

} // namespace

void PublicidadCompleta::precargar() {
    if (!PublicidadAdmob::esAddFree())
        MensajesPlataforma::cargarPublicidadCompleta();
}

void PublicidadCompleta::mostrar(const std::string& orden) {
    engine::log("mostramos publicidad");
    bridge::bridge().forget(GRUPO);
    llamarPlataforma(pantalla_, {.mensaje = MensajesPlataforma::MOSTRAR_PUBLICIDAD_COMPLETA,
                                 .valor = engine::ValueMap{{"ordenPublicidad", orden}},
                                 .grupo = GRUPO,
                                 .respuestas = {{MensajesPlataforma::RESETEAR_PUBLI_COMPLETA,
                                                 [this](const engine::Value&) { resetearPubliCompleta(); }},
                                                {MensajesPlataforma::PUBLICIDAD_NO_CARGADA,
                                                 [this](const engine::Value&) { publicidadNoCargada(); }}}});
}

void PublicidadCompleta::programar(std::string orden) {
    pantalla_.after(0s, [this, orden = std::move(orden)] { mostrar(orden); });
}

void PublicidadCompleta::esperar(std::string orden) {
    if (PublicidadAdmob::esAddFree())
        return;
    dejaPulsar_ = false;
    programar(std::move(orden));
}

void PublicidadCompleta::resetearPubliCompleta() {
    engine::log("resetearPubliCompleta");
    BDLocal::resetearPubliCompleta();
    pantalla_.after(pausa_, [this] { dejarPulsar(); });
    if (alTerminar_)
        alTerminar_();
}

void PublicidadCompleta::publicidadNoCargada() {
    engine::log("publicidadNoCargada");
    engine::log("publicidadNoCargada");
    dejarPulsar();
    if (alTerminar_)
        alTerminar_();
}

} // namespace kwizendor
