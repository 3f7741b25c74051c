/*
 * Builds one of two layouts, by the stored guest flag, and sends what is typed in it. Each form's
 * button leads to a method that reads the fields, stops at the first error with a message, and
 * otherwise posts a request. The local store changes only when the answer comes. A guest who
 * registers gets the screen built again, now with the registered layout.
 */
#include "screens/settings/PantallaAjustesUsuario.h"

#include "net/Usuario.h"
#include "screens/settings/PantallaAjustes.h"

#include <algorithm>

namespace kwizendor {
namespace {

/// A field's label stands this far to the left of its field, and a little lower.
constexpr float X_ROTULO = 125;
constexpr float BAJADA_ROTULO = 5;

// For the fields of the account form. An empty `pista` is filled in later by ponerLinea() with the
// label's text.
Campo campoAncho(float y, int tipo, std::string_view pista = {}) {
    return {pista, {300, y}, Caja::enPixeles(450, 80), tipo};
}

Campo campoEstrecho(float y, int tipo) {
    return {{}, {340, y}, Caja::enPixeles(300, 80), tipo};
}

/// The explanations above a form, of the labels' letters.
Letra letraDeRotulo(Caja caja) {
    return Letra::texto(30).negra().caja(caja);
}

Boton btAceptar(float y) {
    return {"bt_verde.png", "aceptar", {350, y}};
}

/// The message for a form of three fields that sets a password; empty when all is well.
std::string_view comprobarClaveNueva(std::string_view primero, std::string_view clave, std::string_view repetida) {
    // Blanks are reported before a mismatch, so an empty `repetida` counts as a missing field and
    // not as a different password. The views returned are of literals, so they outlive the call.
    if (primero.empty() || clave.empty() || repetida.empty())
        return "ERROR_LOCAL_CAMBIAR_AJUSTES_USU";
    return clave == repetida ? "" : "ERROR_LOCAL_CLAVES_DISTINTAS";
}

} // namespace

Escena PantallaAjustesUsuario::createScene() {
    return crearEscena<PantallaAjustesUsuario>();
}

bool PantallaAjustesUsuario::init() {
    Alertas::init();
    ponerMarcoYTecla({"usuario", irA<PantallaAjustes>(Desde::Izquierda)});
    if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO))
        ponerInvitado();
    else
        ponerRegistrado();
    // Both layouts must set `campoNombre`, since it is used here whichever was built.
    campoNombre->setText(Jugador::nombre());
    return true;
}

void PantallaAjustesUsuario::ponerInvitado() {
    // ponerRegistrado() fills its e-mail field from this entry, so a guest who has just registered
    // finds that field blank.
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, "");
    ponerImagen(*this, "sec_reja_5_jug.png", {240, 530}).setScale({1, 1.7F});
    ponerTexto(*this, "texto_cambiar_usuario", letraDeRotulo({390, 50}), {220, 660});
    campoNombre = ponerLinea("usuario", campoEstrecho(585, Utilidades::CAMPO_TEXTO));
    ponerClaveNueva(525);
    ponerEnviar(btAceptar(390), [this] { mandarCambioInvitadoPorUsuarioServidor(); });
}

// Two forms share this layout, each with its own button: name, e-mail and current password above,
// and the change of password below. The name field is used by both.
void PantallaAjustesUsuario::ponerRegistrado() {
    ponerImagen(*this, "sec_reja_5_jug.png", {240, 420}).setScale({1, 2.8F});
    campoNombre = ponerLinea("usuario", campoAncho(645, Utilidades::CAMPO_TEXTO));
    campoMail = ponerLinea("correo", campoAncho(585, Utilidades::CAMPO_CORREO, "correo_ejemplo"));
    campoMail->setText(BDLocal::getStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO));
    campoClave = ponerLinea("clave", campoAncho(525, Utilidades::CAMPO_CLAVE));
    ponerEnviar(btAceptar(455), [this] { mandarUsuarioServidor(); });

    ponerTexto(*this, "cambiar_pass", letraDeRotulo(Caja::enPixeles(390, 50)), {220, 420});
    campoClaveAnterior = ponerLinea("clave_anterior", campoEstrecho(365, Utilidades::CAMPO_CLAVE));
    ponerClaveNueva(305);
    ponerEnviar(btAceptar(165), [this] { mandarCambioClaveServidor(); });
}

engine::TextField& PantallaAjustesUsuario::ponerLinea(std::string_view rotulo, Campo campo) {
    // A label's box of 300 pixels reaches well into a wide field: it keeps its left edge and ends short of the
    // field, so that a long label wraps or shrinks beside it rather than runs under it.
    constexpr engine::Size CAJA_ROTULO{300, 80};
    constexpr float HUECO = 4;
    const float izquierda = X_ROTULO * escalaX - CAJA_ROTULO.width / 2;
    // The sums are in pixels, hence the factor escalaX. If it is 2, the label's box runs from 125
    // * 2 - 150 = 100 to 400, but a wide field centred at 300 starts at 600 - 225 = 375, so the
    // label ends at 371. A narrow field starts at 530 and its label keeps all 300 pixels.
    const float derecha =
        std::min(izquierda + CAJA_ROTULO.width, (campo.centro.x - campo.tamano.ancho / 2) * escalaX - HUECO);
    // The centre goes back from pixels to the screen's units, which `campo.centro` already uses.
    ponerTexto(*this, rotulo, letraDeRotulo(Caja::enPixeles(derecha - izquierda, CAJA_ROTULO.height)),
               {Punto::enPixeles((izquierda + derecha) / 2, 0).x, campo.centro.y - BAJADA_ROTULO});
    if (campo.pista.empty())
        campo.pista = rotulo;
    return ponerCampo(campo);
}

// The repeated password stands 60 below the new one: 305 gives 245, and a guest's 525 gives 465.
// Leave that room above the form's button.
void PantallaAjustesUsuario::ponerClaveNueva(float y) {
    campoClaveNueva = ponerLinea("clave_nueva", campoEstrecho(y, Utilidades::CAMPO_CLAVE));
    campoRepetirClave = ponerLinea("repetir_pass", campoEstrecho(y - 60, Utilidades::CAMPO_CLAVE));
}

void PantallaAjustesUsuario::mandarUsuarioServidor() {
    const std::string nombre = leer(campoNombre);
    const std::string correo = leer(campoMail);
    const std::string clave = leer(campoClave);
    if (nombre.empty() || correo.empty() || clave.empty())
        return avisar("error_campos");
    // size() counts bytes and not letters: in UTF-8 an ñ counts as two.
    if (nombre.size() < BYTES_MINIMOS_NOMBRE)
        return avisar("error_usuario_corto_largo");
    if (!Utilidades::isValidEmailAddress(correo))
        return avisar("ERROR_LOCAL_MAIL");

    // The name is written locally only once the server has answered, so a failed request leaves
    // the old one in place.
    const auto repuestaUsuarioServidor = [this, nombre](const Usuario&) {
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombre);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, campoMail->text());
        avisar("MAIL_CAMBIADO");
    };
    Usuario peticion = peticionDeNombre();
    peticion.set("pass", clave).set("mail", correo);
    pedir<Usuario>(peticion.serialize(), repuestaUsuarioServidor, conAviso());
}

void PantallaAjustesUsuario::mandarCambioClaveServidor() {
    const std::string anterior = leer(campoClaveAnterior);
    const std::string nueva = leer(campoClaveNueva);
    if (const std::string_view error = comprobarClaveNueva(anterior, nueva, leer(campoRepetirClave)); !error.empty())
        return avisar(error);
    // This comes after the check of the repeated password, so if the new password equals the old
    // one but its repetition differs, the player is told of the difference first.
    if (anterior == nueva)
        return avisar("ERROR_LOCAL_MISMA_CLAVE_ANTERIOR");

    const auto repuestaCambioClaveServidor = [this](const Usuario&) { avisar("CLAVE_CAMBIADA"); };
    auto peticion = nuevaPeticion<Usuario>(Constantes::ACCION_MODIFICAR_CLAVE);
    peticion.set("nombre", leer(campoNombre)).set("pass", anterior).set("passNuevo", nueva);
    pedir<Usuario>(peticion.serialize(), repuestaCambioClaveServidor, conAvisoAnotado());
}

// Needs the guest's layout. The name takes the place that the old password has in the other form's
// check, so it may not be blank either.
void PantallaAjustesUsuario::mandarCambioInvitadoPorUsuarioServidor() {
    const std::string nombre = leer(campoNombre);
    const std::string nueva = leer(campoClaveNueva);
    if (const std::string_view error = comprobarClaveNueva(nombre, nueva, leer(campoRepetirClave)); !error.empty())
        return avisar(error);

    const auto repuestaCambioInvitadoPorUsuarioServidor = [nombre](const Usuario&) {
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, nombre);
        // The flag must be cleared before the new scene is created, because init() reads it to
        // choose the layout.
        BDLocal::setFalseForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
        cambiarEscena(createScene(), Desde::Derecha);
    };
    Usuario peticion = peticionDeNombre();
    // The action is the same as in mandarUsuarioServidor(), which adds `pass` and `mail`; here
    // `passNuevo` and `invitado` are sent in their place.
    peticion.set("passNuevo", nueva).set("invitado", 1);
    pedir<Usuario>(peticion.serialize(), repuestaCambioInvitadoPorUsuarioServidor, conAvisoAnotado());
}

// Carries both the current name and the one typed, and leaves it to the callers to add the
// password members.
Usuario PantallaAjustesUsuario::peticionDeNombre() const {
    auto peticion = nuevaPeticion<Usuario>(Constantes::ACCION_MODIFICAR_NOMBREUSUARIO);
    peticion.set("nombre", Jugador::nombre()).set("nombreNuevo", leer(campoNombre));
    return peticion;
}

Envio PantallaAjustesUsuario::conAvisoAnotado() {
    return {.alRendirse = [this](const ErrorPeticion& error) {
        // Whether the request was rejected changes only the line in the log; the player sees the
        // error's text in both cases.
        if (error.rechazada())
            engine::log("ERROR controlado {}", error.what());
        else
            engine::log("ERROR no controlado");
        avisar(error.what());
    }};
}

} // namespace kwizendor
