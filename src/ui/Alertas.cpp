/*
 * Carries the life of a popup and of the loading overlay. `abrirPopup` raises `hayPopup` and hands
 * out a content layer, messages and confirmations fill it, and their buttons lead to
 * `cerrarPopup`, which waits on that layer before `ocultarAlerta` clears the state and picks the
 * screen's callback. Taps are checked against `hayPopup` and `hayCargando`, so each flag has to
 * change together with its layer.
 */
#include "ui/Alertas.h"

#include "core/MensajesPlataforma.h"
#include "ui/Velo.h"

namespace kwizendor {
namespace {

// Names the closing timer on the content layer. Whether that timer runs is the only record that a
// popup is closing.
constexpr std::string_view CIERRE = "cierre";

/// A message hangs from the top of a tall box that reaches down behind its picture. Where its text would run under
/// the picture, the box keeps its top and ends above the picture, so that the text shrinks to stay clear of it.
void dejarSobre(Label& mensaje, const Sprite& imagen) {
    constexpr float HUECO = 8;
    // The ink and the picture are measured on the screen, while the position and the box belong to
    // the parent, so both edges are mapped back before they are compared. Heights grow upwards.
    const engine::Transform aPantalla = mensaje.parent()->toScreen();
    const engine::Transform desdePantalla = aPantalla.inverse();
    const float finTexto = desdePantalla.apply(mensaje.inkBounds().origin).y;
    const float techoImagen = desdePantalla.apply(engine::Vec2{0, imagen.bounds().top()}).y + HUECO;
    if (finTexto >= techoImagen)
        return;
    // With the centre at 520 and a height of 300, the top is at 670. If the picture's top plus the
    // gap comes to 470, the height becomes 200 and the centre 570, which leaves the top at 670.
    engine::TextStyle estilo = mensaje.style();
    const float techo = mensaje.position().y + estilo.box.height / 2;
    estilo.box.height = techo - techoImagen;
    mensaje.setStyle(estilo);
    mensaje.setPosition({mensaje.position().x, (techo + techoImagen) / 2});
}

} // namespace

Letra letraDeMensaje(int tamanoNominal) {
    return Letra::texto(tamanoNominal).caja({420, 300}).centrada();
}

BotonesConfirmacion ponerConfirmacion(Node& contenido, std::string_view texto, std::string_view imagen) {
    ponerTexto(contenido, "atencion", Letra::titulo(54).sinPasarDe(420), {240, 750});
    Label& mensaje = ponerTexto(contenido, texto, letraDeMensaje(30), {240, 520});
    if (!imagen.empty())
        dejarSobre(mensaje, ponerImagen(contenido, imagen, {240, 400}));
    return {ponerBoton(contenido, {"bt_verde.png", "aceptar", {140, 200}, 30, SUBIDA_ROTULO}),
            ponerBoton(contenido, {"bt_rojo.png", "cancelar", {340, 200}, 30, SUBIDA_ROTULO})};
}

void Alertas::mostrarAlerta(std::string_view texto, std::string_view imagen) {
    Node* contenido = abrirPopup(250);
    if (!contenido)
        return;
    if (imagen.empty() && texto == "ERROR_CONEXION")
        imagen = "alerta_sin_conexion.png";

    Label& mensaje =
        ponerTexto(*contenido, texto, letraDeMensaje(32), imagen.empty() ? Punto{240, 320} : Punto{240, 540});
    // The only button counts as a cancel, so a screen hears of a dismissed alert through
    // `onCancel`.
    tocarBtPopup(ponerBoton(*contenido, {"bt_verde.png", "aceptar", {240, 200}, 30, SUBIDA_ROTULO}), OCULTAR_CANCELAR);
    if (!imagen.empty())
        dejarSobre(mensaje, ponerImagen(*contenido, imagen, {240, 380}));
}

void Alertas::mostrarAlertaConfirmacion(std::string_view texto, std::string_view imagen) {
    if (Node* contenido = abrirPopup(230)) {
        const auto botones = ponerConfirmacion(*contenido, texto, imagen);
        tocarBtPopup(botones.aceptar, OCULTAR_CONFIRMAR);
        tocarBtPopup(botones.cancelar, OCULTAR_CANCELAR);
    }
}

void Alertas::mostrarAlertaConfirmacionGanado(std::string_view texto, std::string_view imagen) {
    // Checked first, so that a confirmation about to be dropped leaves the loading overlay alone.
    // Otherwise the overlay has to go, because the popup's buttons are idle under it.
    if (hayPopup)
        return;
    if (hayCargando)
        ocultarCargando();
    mostrarAlertaConfirmacion(texto, imagen);
}

void Alertas::mostrarCargando() {
    // Calls do not add up: a second one changes nothing, and a single `ocultarCargando` removes
    // the overlay.
    if (std::exchange(hayCargando, true))
        return;
    capaCargando = add(engine::make<Velo>(200), Velo::Z);
    ponerImagen(*capaCargando, "alerta_ronda_final.png", {240, 500});
    ponerTexto(*capaCargando, "cargando", letraDeMensaje(38), {240, 240});
}

void Alertas::ocultarCargando() {
    engine::log("ocultar cargando");
    hayCargando = false;
    if (capaCargando)
        std::exchange(capaCargando, nullptr)->detach();
    // Runs even when no overlay was up.
    onOcultarCargando();
}

Node* Alertas::abrirPopup(std::uint8_t opacidad, AlAbrir alAbrir) {
    if (std::exchange(hayPopup, true))
        return nullptr;
    if (alAbrir == AlAbrir::QuitarAnuncio)
        MensajesPlataforma::quitarPublicidadFB();
    capaPopup = add(engine::make<Velo>(opacidad), Velo::Z);
    contenidoPopup = ponerCapa(*capaPopup);
    return contenidoPopup.get();
}

void Alertas::tocarBtPopup(Node& boton, Accion accion) {
    const auto admite = [this] {
        engine::log("hayPopupMeMolesta {} hayCargando {}", hayPopupMeMolesta ? "SI" : "NO", hayCargando ? "SI" : "NO");
        return !hayCargando && !seCierraPopup();
    };
    alTocar(boton, std::move(accion), {.anima = false, .si = admite});
}

void Alertas::tocarBtPopup(Node& boton, TipoOcultarAlerta cierre) {
    tocarBtPopup(boton, [this, cierre] { cerrarPopup(cierre); });
}

bool Alertas::seCierraPopup() const {
    return contenidoPopup && contenidoPopup->isRunning(CIERRE);
}

void Alertas::cerrarPopup(TipoOcultarAlerta cierre) {
    const auto ocultar = [this, cierre] { ocultarAlerta(cierre); };
    // `hayPopup` stays up during the wait, so no other popup can open in between. Without a
    // content layer there is nothing to wait on, and the call does nothing.
    if (contenidoPopup && !seCierraPopup())
        contenidoPopup->after(0.2s, ocultar, CIERRE);
}

void Alertas::descartarPopup() {
    hayPopup = false;
    hayPopupMeMolesta = false;
    contenidoPopup = nullptr;
    if (capaPopup)
        std::exchange(capaPopup, nullptr)->detach();
}

void Alertas::ocultarAlerta(TipoOcultarAlerta cierre) {
    engine::log("hayPopup = false 2");
    // The popup's listeners go with its nodes.
    engine::log("quita dispacher2");
    engine::log("quita dispacher");
    descartarPopup();
    switch (cierre) {
    case OCULTAR_CANCELAR:
        return onCancel();
    case OCULTAR_CONFIRMAR:
        return onConfirmar();
    case OCULTAR_SALIR:
        return onSalir();
    case OCULTAR_SELEC_CONTRIN:
        return onSelecContrinMulti();
    case OCULTAR_CHAT:
        // Goes back to the last one-to-one chat; the 0 means that no game is involved. The flag is
        // already down here, or `abrirPopup` would refuse.
        return mostrarChat(idAmigoChat, 0);
    case OCULTAR_SELEC_AMIGO:
    case OCULTAR_SELEC_AMIGO_FB:
        // The friend pickers are layers of their own, and call their screen themselves.
        return;
    }
}

} // namespace kwizendor
