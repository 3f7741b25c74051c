/*
 * Shows how many wildcards the player has and gives more for watching a video. The button leads to
 * mostrarVideo, which hands over to the platform and waits behind a loading overlay; the answer
 * comes back to videoCerrado or to the error method, and both remove the overlay first.
 */
#include "screens/game/PantallaComodines.h"

#include "screens/lobby/PantallaPrincipal.h"
#include "ui/Comodines.h"
#include "ui/Plataforma.h"

namespace kwizendor {

Escena PantallaComodines::createScene() {
    return crearEscena<PantallaComodines>();
}

bool PantallaComodines::init() {
    Alertas::init();
    teclaAtras(irA<PantallaPrincipal>(Desde::Izquierda));
    ponerMarco({.atras = irA<PantallaPrincipal>(Desde::Derecha)});

    // White text cannot be read on the light ground: there, and only there, a dark panel carries the two texts.
    if (hayTemaClaro())
        ponerImagen(*this, conTema("panel_comodines.png"), {240, 410});
    ponerComodines(*this, 620);
    // Kept in a member because videoCerrado rewrites the text after a gift.
    etiquetaComodines = ponerLiteral(*this, textoConComodines("tienes_comodines"), letraDeMensaje(38), {240, 380});
    ponerTexto(*this, "mas_comodines", letraDeMensaje(30), {240, 280});
    tocarBt(ponerBoton(*this, {"bt_verde.png", "ver_video", {240, 200}, 26, 2}), [this] { mostrarVideo(); });
    return true;
}

void PantallaComodines::mostrarVideo() {
    Llamada llamada{.mensaje = MensajesPlataforma::MOSTRAR_VIDEO, .grupo = "VideoSelectors"};
    // Closing and failing each end the call. QUITAR_CARGANDO only removes the overlay, and is
    // marked as not the last so that the result can still arrive.
    llamada.respuestas = {
        {MensajesPlataforma::VIDEO_CERRADO, [this](const auto& resultado) { videoCerrado(resultado); }},
        {MensajesPlataforma::ERROR_VER_VIDEO, [this](const auto&) { errorVerVideoPubliCompleto(); }},
        {.nombre = MensajesPlataforma::QUITAR_CARGANDO,
         .recibir = [this](const auto&) { ocultarCargando(); },
         .ultima = false},
    };
    mostrarCargando();
    llamarPlataforma(*this, llamada);
}

void PantallaComodines::videoCerrado(const engine::Value& resultado) {
    ocultarCargando();
    // A result that is not a map ends here, with neither gift nor alert.
    if (!resultado.isMap())
        return;
    // A closed video is not necessarily a finished one: only terminado earns the wildcards.
    const bool terminado = resultado["terminado"].asBool();
    engine::log("terminado {:d}", terminado);
    if (!terminado) {
        mostrarAlerta("error_video_no_terminado", "caution_ico.png");
        return;
    }

    Utilidades::trackGoogleAnalytics("POWER VIDEO");
    // Added before the label is written, so that the text shows the new total.
    Jugador::sumarComodines(COMODINES_POR_REGALO);
    engine::log("numComodines = {}", Jugador::comodines());
    etiquetaComodines->setText(textoConComodines("tienes_comodines"));
}

void PantallaComodines::errorVerVideoPubliCompleto() {
    ocultarCargando();
    mostrarAlerta("error_video", "caution_ico.png");
}

} // namespace kwizendor
