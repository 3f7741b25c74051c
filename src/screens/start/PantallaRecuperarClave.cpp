/*
 * Sends the name, the address and a language, and shows a message when the server accepts. The
 * content of the reply is not used, and the form stays open afterwards, so the player leaves it by
 * the frame's button.
 */
#include "screens/start/PantallaRecuperarClave.h"

#include "engine/Device.h"
#include "net/Usuario.h"
#include "screens/start/PantallaLogin.h"

namespace kwizendor {

Escena PantallaRecuperarClave::createScene() {
    return crearEscena<PantallaRecuperarClave>();
}

bool PantallaRecuperarClave::init() {
    ponerFicha({.titulo = "t_recuperar_pass", .atras = irA<PantallaLogin>(Desde::Corte), .y = 520, .estirado = 1.8F});
    campoUsuario_ = ponerLinea("login_sin_correo", "usuario", 590, Utilidades::CAMPO_TEXTO);
    campoCorreo_ = ponerLinea("correo_desc_mail_rec", "correo_desc_mail_rec", 460, Utilidades::CAMPO_CORREO);
    ponerEnviar({"bt_verde.png", "aceptar", sobreLinea(240, 335)}, [this] { recuperar(); });
    return true;
}

void PantallaRecuperarClave::recuperar() {
    const std::string nombre = leer(campoUsuario_);
    const std::string correo = leer(campoCorreo_);
    // Unlike the sign-up form, this one also insists on the address.
    if (nombre.empty() || correo.empty()) {
        avisar("error_campos");
        return;
    }

    // The choice is between two languages only: a device set to French, for example, sends
    // IDIOMA_INGLES.
    const bool enEspanol = engine::device().language() == engine::Language::Spanish;
    Usuario peticion;
    peticion.set("nombre", nombre).set("mail", correo);
    peticion.set("idioma", enEspanol ? Constantes::IDIOMA_ESPANOL : Constantes::IDIOMA_INGLES);
    peticion.setAccion(Constantes::ACCION_RECUPERAR_CONTRASENA_CORREO);
    const auto confirmar = [this](const Usuario&) { avisar("texto_recuperar_pass"); };
    pedir<Usuario>(peticion.serialize(), confirmar, conAviso());
}

} // namespace kwizendor
