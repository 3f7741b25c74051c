/*
 * Offers a choice of board theme and four ways to enter. Guest and social entry are requested from
 * here, and their replies go to free functions that store the account and then start the session;
 * the other two rows open forms of their own. On the way, init may ask the platform for the
 * device's locale and UID, which dameLocale puts into local storage.
 */
#include "screens/start/PantallaEntrada.h"

#include "screens/start/PantallaLogin.h"
#include "screens/start/PantallaNuevoUsuario.h"
#include "screens/start/Sesion.h"
#include "ui/LoginSocial.h"
#include "ui/Plataforma.h"

namespace kwizendor {
namespace {

constexpr const char* GRUPO = "PantallaEntradaSelectors";
// Opacities out of 255: the theme that was not chosen stays visible at about a fifth, 50 / 255.
constexpr std::uint8_t ELEGIDO = 255;
constexpr std::uint8_t DESCARTADO = 50;

// An answer that is not a map changes nothing, so a UID that was empty stays empty and init asks
// again on the next visit.
void dameLocale(const engine::Value& dispositivo) {
    if (!dispositivo.isMap())
        return;
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_PAIS, dispositivo["locale"].asText());
    engine::log("pais {}", dispositivo["locale"].asText());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_UID, dispositivo["UID"].asText());
}

// Starting the session is the last step, when the account and the guest mark are already stored.
void recibirLoginInvitado(const Usuario& cuenta) {
    anotarCuenta(cuenta);
    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
    empezarSesion(cuenta, cuenta.getTexto("nombre"));
}

void recivirLoginFBCompleto(const Usuario& cuenta) {
    anotarCuenta(cuenta);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, cuenta.getTexto("idFB"));
    engine::log("va a la principal");
    empezarSesion(cuenta, cuenta.getTexto("nombre"));
}

} // namespace

Escena PantallaEntrada::createScene() {
    return crearEscena<PantallaEntrada>();
}

bool PantallaEntrada::init() {
    Alertas::init();
    const NodosMarco marco = ponerMarco({});
    // Only a tap on a theme changes this screen's background.
    marco.fondo.setPicture("fondo.jpg");
    ponerTemas(marco);
    ponerFilas(
        {
            {"ico_facebook.png", "texto_login_fb", [this] { entrarConRedSocial(); }},
            {"nuevo_usuario.png", "texto_crear", irA<PantallaNuevoUsuario>(Desde::Corte)},
            {"ico_invitado.png", "texto_invitado", [this] { entrarComoInvitado(); }},
            {"ico_login.png", "texto_acceder", irA<PantallaLogin>(Desde::Corte)},
        },
        {.y = 510, .toque = {.anima = false}});

    // ponerValoresIniciales must stay on the left of `||` to run on every visit: with the operands
    // swapped, an empty UID would skip it.
    if (Jugador::ponerValoresIniciales() || BDLocal::getStringForKey(BDLocal::BD_LOCAL_UID).empty())
        pedirLocale();
    return true;
}

void PantallaEntrada::ponerTemas(const NodosMarco& marco) {
    ponerImagen(*this, "sec_reja_3_jug.png", {240, 645});
    ponerTexto(*this, "elige_color_tablero", Letra::texto(28).negra(), {240, 700});
    Sprite& oscuro = ponerImagen(*this, "tablero_azul.jpg", {140, 615});
    Sprite& claro = ponerImagen(*this, "tablero_blanco.png", {340, 615});

    // The choice is stored first because conTema is not told of it as an argument. The two
    // pictures are held by reference, so they must live as long as the handlers that use them.
    const auto elegir = [marco, &oscuro, &claro](bool esClaro) {
        BDLocal::setBoolForKey(BDLocal::BD_LOCAL_TABLERO_CLARO, esClaro);
        oscuro.setOpacity(esClaro ? DESCARTADO : ELEGIDO);
        claro.setOpacity(esClaro ? ELEGIDO : DESCARTADO);
        marco.fondo.setPicture(conTema("fondo.jpg"));
        marco.cabecera.setPicture(conTema("cabecera.jpg"));
    };
    // bind_front fixes `esClaro` for each picture, which leaves a handler that needs no arguments.
    tocarBt(oscuro, std::bind_front(elegir, false), {.anima = false});
    tocarBt(claro, std::bind_front(elegir, true), {.anima = false});
}

void PantallaEntrada::pedirLocale() {
    llamarPlataforma(*this, {.mensaje = MensajesPlataforma::DAME_LOCALE,
                             .grupo = GRUPO,
                             .respuestas = {{MensajesPlataforma::DAME_LOCALE, dameLocale}}});
}

void PantallaEntrada::entrarComoInvitado() {
    Usuario peticion;
    peticion.setAccion(Constantes::ACCION_ALTA_INVITADO);
    pedir<Usuario>(peticion.serialize(), recibirLoginInvitado, {.reenvios = REENVIOS_AL_ENTRAR});
}

void PantallaEntrada::entrarConRedSocial() {
    engine::log("hace login FB");
    hacerLoginSocial(*this, {"PantallaEntrada", GRUPO, Constantes::ACCION_LOGINFB, recivirLoginFBCompleto});
}

} // namespace kwizendor
