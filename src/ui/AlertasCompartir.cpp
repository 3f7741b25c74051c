/*
 * Shares a capture of the screen through the platform layer. `compartir` goes straight to the
 * capture when an account is linked, and otherwise through `loginFB`, which captures once the
 * account's id has arrived. An answer without a value leads back to `loginFB`, and so to a new
 * capture.
 */
#include "core/PublicidadAdmob.h"
#include "engine/Capture.h"
#include "ui/Alertas.h"
#include "ui/LoginSocial.h"
#include "ui/Plataforma.h"

namespace kwizendor {
namespace {

/// The platform layer finds the capture by this name.
constexpr std::string_view FICHERO_CAPTURA = "kwizendor_screenshot.png";

} // namespace

void Alertas::compartir(AlCompartir alCompartir) {
    if (Jugador::idFB().empty()) {
        loginFB();
        return;
    }
    if (alCompartir == AlCompartir::QuitarBanner)
        PublicidadAdmob::quitarPublicidadBanner();
    capturaCompartir();
}

void Alertas::loginFB() {
    const auto recibir = [this](const Usuario& usuario) {
        // Stored before the capture, so that the next `compartir` finds an account linked.
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, usuario.getTexto("idFB"));
        capturaCompartir();
    };
    hacerLoginSocial(*this, {"Alertas", "AlertasFBSelectors", Constantes::ACCION_GUARDAR_ID_FB, recibir});
}

void Alertas::capturaCompartir() {
    // Taken before the loading overlay goes up, which would otherwise be in the picture. A failure
    // is only logged, and no overlay is left behind.
    if (!engine::Capture().savePng(Utilidades::getFilePath(FICHERO_CAPTURA))) {
        engine::log("Capture screen failed.");
        return;
    }

    const auto compartidoCorrecto = [this](const engine::Value& resultado) {
        ocultarCargando();
        // No value at all means that the social network wants a new login.
        if (resultado.isNull())
            loginFB();
    };
    const std::string texto = Utilidades::obtenerCadenaIdioma("TXT_COMPARTIR_RESULTADO");
    mostrarCargando();
    llamarPlataforma(*this, {.mensaje = MensajesPlataforma::COMPARTIR_FB_CAPTURA,
                             .valor = engine::ValueMap{{"texto", texto}},
                             .grupo = "PantallaCompartir",
                             .respuestas = {{MensajesPlataforma::COMPARTIDO_CORRECTO, compartidoCorrecto}}});
    Utilidades::trackGoogleAnalytics("COMPARTIR RANKING");
}

} // namespace kwizendor
