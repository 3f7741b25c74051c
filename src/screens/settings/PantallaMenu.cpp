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
    teclaAtras(irA<PantallaPrincipal>(Desde::Izquierda, false));
    const NodosMarco marco = ponerMarco({.atras = irA<PantallaPrincipal>(Desde::Derecha, false)});
    const Interruptor sonido{.ajuste = BDLocal::BD_LOCAL_SONIDO,
                             .centro = {440, 764},
                             .alCambiar = [](bool) { Sonidos::ajustarVolumen(); },
                             .imagenOn = conTema("bt_quitar_sonido_on.png"),
                             .imagenOff = conTema("bt_quitar_sonido_off.png")};
    ponerInterruptor(*this, *this, sonido).setZ(marco.cabecera.z() + 1);

    ponerFilas(
        {
            {"bt_ajuste_juego.png", "ajustes", irA<PantallaAjustes>(Desde::Derecha)},
            {"ico_ajustes_amigos.png", "amigos_enemigos", irA<PantallaAmigosEnemigos>(Desde::Derecha)},
            {"ico_ajustes_estadis.png", "estadisticas", irA<PantallaAjustesEstadisticasSelec>(Desde::Derecha)},
            {"ico_ranking.png", "ranking", irA<PantallaRankingSelec>(Desde::Derecha)},
            {"ico_terminadas.png", "partidas_terminadas", irA<PantallaTerminadas>(Desde::Derecha, false)},
        },
        {.barra = "sec_reja_90.png", .y = 685, .paso = 90});
    ponerEnlaces();
    return true;
}

void PantallaMenu::ponerEnlaces() {
    ponerImagen(*this, "sec_reja_90.png", {240, 235});
    ponerTexto(*this, "siguenos", Letra::texto(30).negra().caja({135, 0}).enUnaLinea(), {92, 240});

    const auto ponerEnlace = [this](std::string_view icono, float x, const char* url) {
        tocarBt(ponerImagen(*this, icono, {x, 240}), [url] { engine::device().openUrl(url); });
    };
    ponerEnlace("ico_web.png", 200, Constantes::URL_WEB_ZORVELA);
    ponerEnlace("ico_facebook.png", 300, Constantes::URL_FACEBOOK);
    ponerEnlace("ico_twitter.png", 400, Constantes::URL_TWITTER);
}

} // namespace kwizendor
