#include "screens/settings/PantallaAjustes.h"

#include "core/MensajesPlataforma.h"
#include "engine/Settings.h"
#include "realtime/ObjPhoton.h"
#include "screens/settings/PantallaAjustesJuego.h"
#include "screens/settings/PantallaAjustesUsuario.h"
#include "screens/settings/PantallaMenu.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaTutoriales.h"

namespace kwizendor {
namespace {

void salirDeLaCuenta() {
    MensajesPlataforma::logoutFB(Jugador::id());
    // The connection carries the player's name, which the next player must not inherit.
    ObjPhoton::cerrarSesion();
    engine::settings().wipe();
    BDLocal::setFalseForKey(BDLocal::BD_LOCAL_VALORES_INICIALES);
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, -1);
    cambiarEscena(PantallaEntrada::createScene(), Desde::Izquierda);
}

} // namespace

Escena PantallaAjustes::createScene() {
    return crearEscena<PantallaAjustes>();
}

bool PantallaAjustes::init() {
    Alertas::init();
    ponerMarcoYTecla({"ajustes", irA<PantallaMenu>(Desde::Izquierda)});
    const std::string salir = Utilidades::obtenerCadenaIdioma("salir_de_la_cuenta", Jugador::nombre());
    ponerFilas({
        {"bt_ajuste_usuario.png", "usuario", irA<PantallaAjustesUsuario>(Desde::Derecha)},
        {"bt_ajuste_juego.png", "juego", irA<PantallaAjustesJuego>(Desde::Derecha)},
        {"ico_tutoriales.png", "tutoriales",
         irA<PantallaTutoriales>(Desde::Derecha, PantallaTutoriales::Version::Completa)},
        {"bt_ajuste_logout.png", salir, [this] { pedirSalida(); }},
    });
    return true;
}

void PantallaAjustes::pedirSalida() {
    // A guest has no password to sign in with again, so the account and its games would be gone for good.
    if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO))
        mostrarAlertaConfirmacion("aviso_salir_invitado", "caution_ico.png");
    else
        salirDeLaCuenta();
}

void PantallaAjustes::onConfirmar() {
    salirDeLaCuenta();
}

} // namespace kwizendor
