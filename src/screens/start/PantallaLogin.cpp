/*
 * Signs in with what the two fields hold when the button is tapped. entrar stops at an empty
 * field, and otherwise sends the request, whose reply goes to recibirLogin to store the address
 * and start the session. The fields are assigned in init before the button that reads them is
 * placed.
 */
#include "screens/start/PantallaLogin.h"

#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaRecuperarClave.h"
#include "screens/start/Sesion.h"

namespace kwizendor {
namespace {

void recibirLogin(const Usuario& cuenta) {
    engine::log("idUsuario {} nombre {} mail {}", cuenta.getIdUsuario(), cuenta.getTexto("nombre"),
                cuenta.getTexto("mail"));
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, cuenta.getTexto("mail"));
    // The session takes the name from the server's reply, not the one typed.
    empezarSesion(cuenta, cuenta.getTexto("nombre"));
}

} // namespace

Escena PantallaLogin::createScene() {
    return crearEscena<PantallaLogin>();
}

bool PantallaLogin::init() {
    Alertas::init();
    teclaAtras(irA<PantallaEntrada>(Desde::Izquierda), AlCancelar::DejarBanner);
    ponerFicha(
        {.titulo = "acceder_cuestinos", .atras = irA<PantallaEntrada>(Desde::Corte), .y = 485, .estirado = 2.1F});

    campoUsuario_ = ponerLinea("login_sin_correo", "usuario", 590, Utilidades::CAMPO_TEXTO);
    campoClave_ = ponerLinea("clave", "clave", 460, Utilidades::CAMPO_CLAVE);
    ponerEnviar({"bt_verde.png", "jugar", sobreLinea(240, 350)}, [this] { entrar(); });

    // The hint's line starts where every other label's does, but ends at the recovery button beside it, so that a
    // long translation shrinks rather than runs under the button.
    constexpr float ANCHO_PISTA = 232;
    // The centre is 20 + 232 / 2 = 136, so the line covers 20 to 252, with the same left edge as
    // the labels of 440 centred at 240.
    ponerTexto(*this, "t_recuperar_pass", letraDeRotulo(ANCHO_PISTA), sobreLinea(20 + ANCHO_PISTA / 2, 250));
    tocarBt(ponerBoton(*this, {"bt_rojo.png", "recupera", {360, 285}}), irA<PantallaRecuperarClave>(Desde::Corte));
    return true;
}

void PantallaLogin::entrar() {
    const std::string nombre = leer(campoUsuario_);
    const std::string clave = leer(campoClave_);
    if (nombre.empty() || clave.empty()) {
        avisar("error_campos");
        return;
    }

    Usuario peticion;
    peticion.set("nombre", nombre).set("pass", clave).setAccion(Constantes::ACCION_LOGIN);
    // error_login is named as final beside the retries: the same name and password would only be
    // refused again.
    pedir<Usuario>(peticion.serialize(), recibirLogin,
                   conAviso({.reenvios = REENVIOS_AL_ENTRAR, .definitivos = {"error_login"}}));
}

} // namespace kwizendor
