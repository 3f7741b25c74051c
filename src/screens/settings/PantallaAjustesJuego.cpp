/*
 * Lays out the preferences as labelled switches in two groups: those of the game stand on the
 * screen itself, and the notification options on a layer under one master switch. The master's
 * stored flag sets the layer's opacity and decides whether its options respond. Notification
 * switches also pass their new state to the platform layer, after it is stored locally.
 */
#include "screens/settings/PantallaAjustesJuego.h"

#include "core/MensajesPlataforma.h"
#include "core/Sonidos.h"
#include "screens/settings/Interruptor.h"
#include "screens/settings/PantallaAjustes.h"

namespace kwizendor {
namespace {

constexpr const char* RECIBIR_NOTIS = BDLocal::BD_LOCAL_RECIBIR_NOTIS;
constexpr auto FUNDIDO = 0.2s;

// One option under the master switch. `ajuste` keeps its state locally, while `mensaje` and
// `miembro` carry the same state to the platform layer.
struct OpcionNotificacion {
    std::string_view rotulo;
    const char* ajuste;
    float y;
    /// The platform layer's message, and the one member of its value.
    NombrePlataforma mensaje;
    const char* miembro;
};

// The rows are 50 apart, except for the gap between 455 and 355, where the tone button stands at
// 410.
constexpr OpcionNotificacion OPCIONES[] = {
    {"sonido_notificacion", BDLocal::BD_LOCAL_NOTIS_SONIDO, 455, MensajesPlataforma::GRABAR_PREFS_SONIDO, "sonido"},
    {"vibr_notificacion", BDLocal::BD_LOCAL_NOTIS_VIBRACION, 355, MensajesPlataforma::GRABAR_PREFS_VIBRACION,
     "vibracion"},
    {"luz_notificacion", BDLocal::BD_LOCAL_NOTIS_LUMINOSO, 305, MensajesPlataforma::GRABAR_PREFS_LUMINOSO, "luminoso"},
    {"agru_notificacion", BDLocal::BD_LOCAL_NOTIS_AGRUPAR, 255, MensajesPlataforma::GRABAR_PREFS_AGRUPAR, "agrupar"},
    {"aviso_notificacion_campana", BDLocal::BD_LOCAL_NOTIS_CAMPANA, 205, MensajesPlataforma::GRABAR_PREFS_CAMPANA,
     "campana"},
};

void ponerCasilla(Alertas& pantalla, Node& padre, std::string_view rotulo, const Interruptor& interruptor) {
    ponerInterruptor(pantalla, padre, interruptor);
    // A label stands below its switch, and a long one shrinks to its line rather than reach the next.
    ponerTexto(padre, rotulo, Letra::texto(26).negra().caja(Caja::enPixeles(525, 80)).enUnaLinea(),
               interruptor.centro.mas(215, -13));
}

// Reads the store at each call, so a callback gets the right value only because ponerInterruptor()
// stores the flag before calling it.
std::uint8_t opacidadDeOpciones() {
    return BDLocal::getBoolForKey(RECIBIR_NOTIS) ? 255 : 0;
}

} // namespace

Escena PantallaAjustesJuego::createScene() {
    return crearEscena<PantallaAjustesJuego>();
}

bool PantallaAjustesJuego::init() {
    Alertas::init();
    const NodosMarco marco = ponerMarcoYTecla({"juego", irA<PantallaAjustes>(Desde::Izquierda)});
    ponerImagen(*this, "sec_reja_5_jug.png", {240, 420}).setScale({1, 2.8F});
    ponerPreferencias(marco);
    ponerNotificaciones();
    return true;
}

void PantallaAjustesJuego::ponerPreferencias(const NodosMarco& marco) {
    // `marco` is captured by copy, since the switch's handler outlives this call. Placing the
    // pictures again shows the new theme without rebuilding the screen.
    const auto cambiarTema = [marco](bool) {
        marco.fondo.setPicture(conTema("fondo.jpg"));
        marco.cabecera.setPicture(conTema("cabecera_sin_logo.jpg"));
        marco.btAtras->setPicture(conTema("bt_atras.png"));
    };
    // The column goes down in steps of 45, and the master notification switch continues it at 505.
    // A switch without a callback just stores its flag.
    const std::pair<std::string_view, Interruptor> preferencias[] = {
        {"sonido_juego", {BDLocal::BD_LOCAL_SONIDO, {45, 685}, [](bool) { Sonidos::ajustarVolumen(); }}},
        {"ocultar_chat", {BDLocal::BD_LOCAL_OCULTAR_CHAT, {45, 640}}},
        {"tablero_daltonicos", {BDLocal::BD_LOCAL_TABL_DALTONI, {45, 595}}},
        {"texto_colores", {BDLocal::BD_LOCAL_TABLERO_CLARO, {45, 550}, cambiarTema}},
    };
    for (const auto& [rotulo, interruptor] : preferencias)
        ponerCasilla(*this, *this, rotulo, interruptor);
}

void PantallaAjustesJuego::ponerNotificaciones() {
    // Opacity is not inherited, so each option fades by itself.
    Node& opciones = ponerOpcionesDeNotificacion();
    // On entry the options take their opacity at once; only a tap on the master switch fades them.
    for (const Ref<Node>& nodo : opciones.flatten())
        nodo->setOpacity(opacidadDeOpciones());

    const auto alCambiar = [&opciones](bool activas) {
        for (const Ref<Node>& nodo : opciones.flatten())
            nodo->run({act::fadeTo(FUNDIDO, opacidadDeOpciones())}, "fundido");
        MensajesPlataforma::grabarPreferencia(MensajesPlataforma::GRABAR_PREFS_NOTIS, "notis", activas);
    };
    ponerCasilla(*this, *this, "recibir_notificaciones", {RECIBIR_NOTIS, {45, 505}, alCambiar});
}

Node& PantallaAjustesJuego::ponerOpcionesDeNotificacion() {
    Node& capa = ponerCapa(*this);
    for (const OpcionNotificacion& opcion : OPCIONES) {
        // Binding the first two arguments leaves a function of the new state, as `alCambiar`
        // needs. A tap on the sound option thus calls grabarPreferencia(GRABAR_PREFS_SONIDO,
        // "sonido", activo).
        const auto grabar = std::bind_front(MensajesPlataforma::grabarPreferencia, opcion.mensaje, opcion.miembro);
        // RECIBIR_NOTIS as `dependeDe` keeps an option from flipping while it is invisible.
        ponerCasilla(*this, capa, opcion.rotulo, {opcion.ajuste, {70, opcion.y}, grabar, RECIBIR_NOTIS});
    }
    // A plain button has no `dependeDe`, so it checks the master flag itself.
    tocarBt(ponerBoton(capa, {"bt_verde.png", "tono_notificacion", {190, 410}, 24, 3}), [] {
        if (BDLocal::getBoolForKey(RECIBIR_NOTIS))
            MensajesPlataforma::seleccionarTono();
    });
    return capa;
}

} // namespace kwizendor
