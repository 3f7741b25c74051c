#include "ui/LoginSocial.h"

#include "ui/Plataforma.h"

namespace kwizendor {
namespace {

void loginFBError(Alertas& pantalla) {
    Constantes::LOGANDO_FB = false;
    pantalla.ocultarCargando();
    pantalla.mostrarAlerta("error_fb");
}

void loginFBCompleto(Alertas& pantalla, const LoginSocial& login, const engine::Value& cuenta) {
    engine::log("{}::loginFBCompleto", login.quien);
    if (!cuenta.isMap()) {
        loginFBError(pantalla);
        return;
    }
    Constantes::LOGANDO_FB = false;
    engine::log("idFB {}", cuenta["idFB"].asText());

    Usuario peticion;
    peticion.setIdFb(cuenta["idFB"].asText());
    if (std::string_view(login.accion) == Constantes::ACCION_GUARDAR_ID_FB)
        peticion.setIdUsuario(Jugador::id());
    peticion.set("nombre", cuenta["nombre"].asText()).set("mail", cuenta["email"].asText());
    peticion.set("idFBMico", cuenta["idFBMico"].asText()).setAccion(login.accion);

    const auto avisar = [&pantalla](const ErrorPeticion& error) {
        engine::log("ERROR no controlado");
        pantalla.mostrarAlerta(error.what());
    };
    const auto recibir = [quien = login.quien, recibir = login.recibir](const Usuario& respuesta) {
        engine::log("{}::recivirLoginFBCompleto", quien);
        recibir(respuesta);
    };
    pantalla.pedir<Usuario>(peticion.serialize(), recibir, {.alRendirse = avisar});
}

} // namespace

void hacerLoginSocial(Alertas& pantalla, const LoginSocial& login) {
    pantalla.mostrarCargando();
    Constantes::LOGANDO_FB = true;
    const auto completo = [&pantalla, login](const engine::Value& cuenta) { loginFBCompleto(pantalla, login, cuenta); };
    const auto error = [&pantalla](const engine::Value&) { loginFBError(pantalla); };
    llamarPlataforma(pantalla, {.mensaje = MensajesPlataforma::LOGIN_FB,
                                .grupo = login.grupo,
                                .respuestas = {{MensajesPlataforma::LOGIN_FB_COMPLETO, completo},
                                               {MensajesPlataforma::LOGIN_FB_ERROR, error}}});
}

} // namespace kwizendor
