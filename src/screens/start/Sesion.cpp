#include "screens/start/Sesion.h"

#include "screens/lobby/PantallaPrincipal.h"

namespace kwizendor {

void anotarCuenta(const Usuario& cuenta) {
    engine::log("idUsuario {} nombre {} ", cuenta.getIdUsuario(), cuenta.getTexto("nombre"));
}

void empezarSesion(const Usuario& cuenta, std::string_view nombre) {
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombre);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, cuenta.getTexto("token"));
    // Last, so that a game killed halfway is never signed in without its token.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, cuenta.getIdUsuario());
    cambiarEscena(PantallaPrincipal::createScene());
}

} // namespace kwizendor
