/*
 * Covers the screen in two ways during live duels. The wait for an opponent is a layer of its own,
 * found by its tag and tracked by `hayPopupLobby`, so a popup can open over it. The connection
 * notice is a real popup, but one that the player cannot close.
 */
#include "ui/Alertas.h"
#include "ui/Velo.h"

namespace kwizendor {
namespace {

constexpr int TAG_LOBBY = 333;
/// Below the popups, so that an alert shows over the wait.
constexpr int Z_LOBBY = 20;

} // namespace

void Alertas::mostrarAlertaLobby(std::string_view texto1, std::string_view texto2) {
    engine::log("Alertas::mostrarAlertaLobby {:d} {} {}", hayPopup, texto1, texto2);
    int paso = 0;
    const auto avanzar = [&paso] { engine::log("mostrarAlertaLobby {}", paso++); };
    avanzar();
    // Removes an earlier wait, so that the tag finds a single layer. It also lowers the flag,
    // which is why the flag is raised afterwards.
    quitarAlertaLobby();
    hayPopupLobby = true;
    avanzar();

    Node& capa = add(engine::make<Velo>(255), Z_LOBBY).setTag(TAG_LOBBY);
    avanzar();
    const Letra letra = Letra::texto(40).caja(Caja::enPixeles(420, 100)).centrada();
    avanzar();
    ponerTexto(capa, "esperando_contrincante", letra.conSombra(), {240, 605});
    avanzar();
    ponerTexto(capa, "nueva_partida", letra, {240, 525});
    avanzar();
    ponerImagen(capa, "alerta_ronda_final.png", {240, 400});
    avanzar();

    const auto cancelar = [this, &capa] {
        // Lowered at once, so that a second tap during the 0.2 s is refused. The layer runs the
        // sequence itself and is detached as its last step.
        hayPopupLobby = false;
        capa.run({act::wait(0.2s), act::call([this] { onCancelPartidaTR(); }), act::detach()});
    };
    const auto admite = [this] {
        engine::log("listenerLobby hayPopup {} hayCargando {}", hayPopup ? "SI" : "NO", hayCargando ? "SI" : "NO");
        return hayPopupLobby && !hayCargando;
    };
    avanzar();
    Node& boton = ponerBoton(capa, {"bt_verde.png", "cancelar", {240, 200}, 30, SUBIDA_ROTULO});
    avanzar();
    alTocar(boton, cancelar, {.anima = false, .si = admite});
    avanzar();
}

void Alertas::quitarAlertaLobby() {
    hayPopupLobby = false;
    if (Node* capa = childWithTag(TAG_LOBBY))
        capa->detach();
}

void Alertas::mostrarAlertaConexion(std::string_view clave) {
    Node* contenido = abrirPopup(255, AlAbrir::DejarAnuncio);
    if (!contenido)
        return;
    // Makes `cerrarPopup` do nothing, while `capaPopup` still holds the layer for `descartarPopup`
    // to remove. The local pointer stays good because the veil keeps the content.
    contenidoPopup = nullptr;

    ponerImagen(*contenido, "alerta_sin_conexion.png", {240, 480});
    ponerTexto(*contenido, "atencion", Letra::texto(46).conSombra(), {240, 630});
    ponerTexto(*contenido, clave, letraDeMensaje(30), {240, 170});
    // Starts one design height above its place and drops in.
    contenido->setPosition({0, TAMANO_DISENO.height}).run({act::moveTo(0.3s, {}, engine::Ease::BackOut)});
}

} // namespace kwizendor
