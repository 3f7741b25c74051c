/*
 * Builds the hub in one pass from init: frame, sound switch, five rows and the bar of links. The
 * height that ponerFilas returns is where ponerEnlaces centres its bar, so the links take their
 * place from the rows and must be laid after them. Taps on rows change the scene, while taps on
 * links hand a URL to the device and leave this screen in place.
 */
#include "screens/settings/PantallaMenu.h"

#include "core/Sonidos.h"
#include "engine/Device.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTerminadas.h"
#include "screens/settings/Interruptor.h"
#include "screens/settings/PantallaAjustes.h"
#include "screens/settings/PantallaAjustesEstadisticasSelec.h"
#include "screens/settings/PantallaAmigosEnemigos.h"
#include "screens/settings/PantallaRankingSelec.h"

namespace kwizendor {

Escena PantallaMenu::createScene() {
    return crearEscena<PantallaMenu>();
}

bool PantallaMenu::init() {
    Alertas::init();
    teclaAtras(irA<PantallaPrincipal>(Desde::Izquierda));
    const NodosMarco marco = ponerMarco({.atras = irA<PantallaPrincipal>(Desde::Derecha)});
    const Interruptor sonido{.ajuste = BDLocal::BD_LOCAL_SONIDO,
                             .centro = {440, 764},
                             .alCambiar = [](bool) { Sonidos::ajustarVolumen(); },
                             .imagenOn = conTema("bt_quitar_sonido_on.png"),
                             .imagenOff = conTema("bt_quitar_sonido_off.png")};
    // One above the header's own z, so the header's picture cannot cover the switch.
    ponerInterruptor(*this, *this, sonido).setZ(marco.cabecera.z() + 1);

    const float debajo = ponerFilas(
        {
            {"bt_ajuste_juego.png", "ajustes", irA<PantallaAjustes>(Desde::Derecha)},
            {"ico_ajustes_amigos.png", "amigos_enemigos", irA<PantallaAmigosEnemigos>(Desde::Derecha)},
            {"ico_ajustes_estadis.png", "estadisticas", irA<PantallaAjustesEstadisticasSelec>(Desde::Derecha)},
            {"ico_ranking.png", "ranking", irA<PantallaRankingSelec>(Desde::Derecha)},
            {"ico_terminadas.png", "partidas_terminadas", irA<PantallaTerminadas>(Desde::Derecha)},
        },
        Filas::estrechas());
    ponerEnlaces(debajo);
    return true;
}

// `y` is the centre of the bar: with 200, the caption stands at 195 and the icons at 205.
void PantallaMenu::ponerEnlaces(float y) {
    ponerImagen(*this, Filas::estrechas().barra, {240, y});
    ponerTexto(*this, "siguenos", Letra::texto(30).negra().cajaDeFila(), {170, y - 5});

    const auto ponerEnlace = [this, y](std::string_view icono, float x, const char* url) {
        // The tap handler keeps the pointer and not the text, so `url` must outlive the screen, as
        // a constant does.
        tocarBt(ponerImagen(*this, icono, {x, y + 5}), [url] { engine::device().openUrl(url); });
    };
    ponerEnlace("ico_web.png", 200, Constantes::URL_WEB_ZORVELA);
    ponerEnlace("ico_facebook.png", 300, Constantes::URL_FACEBOOK);
    ponerEnlace("ico_twitter.png", 400, Constantes::URL_TWITTER);
}

} // namespace kwizendor
