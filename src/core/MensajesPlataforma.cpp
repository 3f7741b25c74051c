#include "core/MensajesPlataforma.h"

#include "bridge/Bridge.h"

namespace kwizendor {

void MensajesPlataforma::enviar(NombrePlataforma mensaje, const engine::Value& valor) {
    bridge::send(mensaje.texto(), valor);
}

void MensajesPlataforma::ponerPublicidadFB() {
    bridge::send("ponerPublicidadFB");
}

void MensajesPlataforma::quitarPublicidadFB() {
    bridge::send("quitarPublicidadFB");
}

void MensajesPlataforma::cargarPublicidadCompleta() {
    bridge::send("cargarPublicidadCompleta");
}

void MensajesPlataforma::quitarNotificaciones() {
    bridge::send("quitarNotificaciones");
}

void MensajesPlataforma::quitarNotificacionesPartida(int idPartida) {
    bridge::send("quitarNotificacionesPartida", engine::ValueMap{{"idPartida", idPartida}});
}

void MensajesPlataforma::notificacionLocal(int segundos) {
    bridge::send("notificacionLocal", engine::ValueMap{{"tiempo", segundos}});
}

void MensajesPlataforma::pedirPermisoNotificaciones() {
    bridge::send("askNotificationPermission");
}

void MensajesPlataforma::registrarGCM(int idUsuario) {
    bridge::send("registrarGCM", engine::ValueMap{{"idUsuario", std::to_string(idUsuario)}});
}

void MensajesPlataforma::grabarPreferencia(NombrePlataforma mensaje, const char* miembro, bool activa) {
    enviar(mensaje, engine::ValueMap{{miembro, activa ? "1" : "0"}});
}

void MensajesPlataforma::seleccionarTono() {
    bridge::send("seleccionarTono");
}

void MensajesPlataforma::guardarUsuario(int idUsuario, const std::string& nombre, const std::string& mail) {
    bridge::send("guardarUsuario",
                 engine::ValueMap{{"id", std::to_string(idUsuario)}, {"nombre", nombre}, {"mail", mail}});
}

void MensajesPlataforma::logoutFB(int idUsuario) {
    bridge::send("logoutFB", engine::ValueMap{{"idUsuario", idUsuario}});
}

void MensajesPlataforma::vibrar() {
    bridge::send("vibrar");
}

void MensajesPlataforma::trackGoogleAnalytics(std::string_view evento) {
    bridge::send("trackGoogleAnalytics", engine::ValueMap{{"myId", evento}});
}

} // namespace kwizendor
