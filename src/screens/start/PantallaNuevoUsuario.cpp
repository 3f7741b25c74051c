/*
 * Checks the form on the device before it asks the server for an account. crearUsuario shows the
 * first error that buscarError finds and sends nothing, or else sends the request and starts the
 * session when the reply comes.
 */
#include "screens/start/PantallaNuevoUsuario.h"

#include "core/PublicidadAdmob.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/Sesion.h"

namespace kwizendor {

Escena PantallaNuevoUsuario::createScene() {
    return crearEscena<PantallaNuevoUsuario>();
}

bool PantallaNuevoUsuario::init() {
    Alertas::init();
    PublicidadAdmob::quitarPublicidadBanner();
    teclaAtras(irA<PantallaEntrada>(Desde::Izquierda), AlCancelar::DejarBanner);
    ponerFicha({.titulo = "texto_crear", .atras = irA<PantallaEntrada>(Desde::Corte), .y = 420, .estirado = 2.7F});

    campoUsuario_ = ponerLinea("usuario", "usuario", 590, Utilidades::CAMPO_TEXTO);
    campoClave_ = ponerLinea("clave", "clave", 470, Utilidades::CAMPO_CLAVE);
    campoRepetir_ = ponerLinea("clave_repetir", "clave_repetir", 350, Utilidades::CAMPO_CLAVE);
    campoCorreo_ = ponerLinea("correo", "correo_desc_mail", 230, Utilidades::CAMPO_CORREO);
    ponerEnviar({"bt_verde.png", "jugar", sobreLinea(240, 130)}, [this] { crearUsuario(); });
    return true;
}

// Reports one error at a time: empty fields first, then a short name, then passwords that differ.
// The address is not looked at, so it may stay empty. The returned views point at literals and
// outlive the local strings.
std::string_view PantallaNuevoUsuario::buscarError() const {
    const std::string nombre = leer(campoUsuario_);
    const std::string clave = leer(campoClave_);
    const std::string repetida = leer(campoRepetir_);
    if (nombre.empty() || clave.empty() || repetida.empty())
        return "error_campos";
    // size() counts bytes and not letters: in UTF-8 an "ñ" counts as two, so accented names reach
    // the minimum with fewer letters.
    if (nombre.size() < BYTES_MINIMOS_NOMBRE)
        return "error_usuario_corto_largo";
    return clave == repetida ? "" : "pass_distintas";
}

void PantallaNuevoUsuario::crearUsuario() {
    if (const std::string_view error = buscarError(); !error.empty()) {
        avisar(error);
        return;
    }

    const std::string nombre = leer(campoUsuario_);
    // Name and address are copied into the handler, because the reply comes after this method has
    // returned and the fields may have changed by then.
    const auto recibirNuevoUsuario = [nombre, correo = leer(campoCorreo_)](const Usuario& cuenta) {
        anotarCuenta(cuenta);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, correo);
        empezarSesion(cuenta, nombre);
    };
    Usuario peticion;
    peticion.set("nombre", nombre).set("pass", leer(campoClave_)).set("mail", campoCorreo_->text());
    peticion.setAccion(Constantes::ACCION_ALTA_USUARIO_SIN_CORREO);
    pedir<Usuario>(peticion.serialize(), recibirNuevoUsuario,
                   conAviso({.reenvios = REENVIOS_AL_ENTRAR, .definitivos = {"error_crear_usuario_existe_usuario"}}));
}

} // namespace kwizendor
