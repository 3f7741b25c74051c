/*
 * Shows a user's tournament placings over a fixed picture. init() places the pictures and sends
 * the request, and recibirEstadis() writes the nine counts when the answer comes.
 */
#include "screens/settings/PantallaAjustesEstadisticasTorneos.h"

#include "core/MensajesPlataforma.h"
#include "net/EstadisTorneo.h"
#include "screens/settings/PantallaAjustesEstadisticasSelec.h"
#include "ui/TablaEstadisticas.h"

namespace kwizendor {

Escena PantallaAjustesEstadisticasTorneos::createScene(std::string_view /*idioma*/, int idUsuario) {
    // `idioma` goes no further than this, so init() takes the id alone.
    return crearEscenaConTag<PantallaAjustesEstadisticasTorneos>(TAG_ESCENA_DETALLE, idUsuario);
}

bool PantallaAjustesEstadisticasTorneos::init(int idUsuario) {
    Alertas::init();
    esAmigo = idUsuario != Jugador::id();
    // The key goes through onCancel() to the choice of statistics, while the frame's button calls
    // volver().
    teclaAtras([this] { onCancel(); });
    ponerMarco({.atras = [this] { volver(); }});
    ponerImagen(*this, "alerta_ronda_final.png", {240, 620}).setScale(0.7F);
    ponerImagen(*this, "torneos_estadis.png", {240, 300});
    ponerTexto(*this, "torneos", Letra::titulo(50), {240, 500}, 1);
    if (!esAmigo)
        tocarBt(ponerBtCompartir(*this, {240, 80}), [this] { compartir(AlCompartir::QuitarBanner); });

    auto peticion = nuevaPeticion<EstadisTorneo>(Constantes::ACCION_OBTENER_ESTADIS_TORNEOS);
    peticion.setIdUsuario(idUsuario);
    pedir(peticion.serialize(), &PantallaAjustesEstadisticasTorneos::recibirEstadis, sinReenvio());
    return true;
}

void PantallaAjustesEstadisticasTorneos::onCancel() {
    cambiarEscena(PantallaAjustesEstadisticasSelec::createScene(), Desde::Izquierda);
}

void PantallaAjustesEstadisticasTorneos::recibirEstadis(const EstadisTorneo& estadis) {
    MensajesPlataforma::quitarPublicidadFB();
    // Writes one row of counts from left to right, at x 190, 290 and 390, each shrunk if it would
    // pass its width of 90.
    const auto ponerPuestos = [this](float y, std::initializer_list<int> puestos) {
        float x = 190;
        for (const int veces : puestos) {
            ponerLiteral(*this, std::to_string(veces), Letra::texto(34).negra().sinPasarDe(90), {x, y});
            x += 100;
        }
    };
    // One row for each tournament size, with 16 at the top, then 8 and 4. The heights must match
    // the rows of torneos_estadis.png.
    ponerPuestos(370, {estadis.getN16_1(), estadis.getN16_2(), estadis.getN16_3()});
    ponerPuestos(275, {estadis.getN8_1(), estadis.getN8_2(), estadis.getN8_3()});
    ponerPuestos(185, {estadis.getN4_1(), estadis.getN4_2(), estadis.getN4_3()});
}

} // namespace kwizendor
