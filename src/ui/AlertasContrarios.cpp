/*
 * Lists the opponents of a board game in a popup, one bar each with the flower of their stars and
 * their name. With `seleccionable`, a tap on a bar records the row in `contrinSelec` and closes
 * the popup, and the screen reads it in `onSelecContrinMulti`.
 */
#include "ui/Alertas.h"
#include "ui/BotonCerrar.h"
#include "ui/Gajos.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr std::size_t MAX_CONTRARIOS = 5;

void ponerEstrellasContrin(Node& contenido, const Estrellas& estrellas, float y) {
    ponerImagen(contenido, "flor_vacia.png", {52, y});
    for (const std::string& gajo : gajosDe(estrellas))
        ponerImagen(contenido, gajo, {245, y});
}

} // namespace

void Alertas::mostrarPopupEstrellasContrarios(const std::vector<Estrellas>& estrellas,
                                              const std::vector<std::string>& nombres, ListaContrarios forma) {
    // Leaves `contrinSelec` as it is while another popup is open, and keeps `contenido` from being
    // null below.
    if (hayPopup)
        return;
    engine::log("quitarPublicidadFB 26");
    engine::log("hayPopup = true 21");
    Node* contenido = abrirPopup(200);
    contrinSelec = 0;
    Utilidades::crearFicheroPlist("img_tablero.plist");

    ponerImagen(*contenido, conTema("cabecera_sin_logo.jpg"), {240, 764}, 1);
    if (forma.mostrarAtras)
        ponerBtCerrar(*this, *contenido);
    if (forma.eligeRobo)
        ponerTexto(*contenido, "elige_robo", Letra::texto(30).sinPasarDe(450), {240, 765}, 1);
    else
        ponerTexto(*contenido, "oponentes", Letra::titulo(40), {240, 765}, 1);

    const Letra letra = Letra::texto(30).negra().caja(Caja::enPixeles(450, 80)).enUnaLinea();
    // Names beyond the fifth are left out. The rows stand at 680, 580 and so on down to 280.
    for (std::size_t fila = 0; fila < std::min(nombres.size(), MAX_CONTRARIOS); ++fila) {
        const float y = 680 - 100 * static_cast<float>(fila);
        Sprite& marco = ponerImagen(*contenido, "sec_reja.png", {240, y});
        // A name without stars of its own gets a default `Estrellas`, so the lists may differ in
        // length.
        ponerEstrellasContrin(*contenido, fila < estrellas.size() ? estrellas[fila] : Estrellas(), y);
        ponerLiteral(*contenido, nombres[fila], letra, {280, y});
        if (forma.seleccionable)
            tocarBtPopup(marco, [this, fila] {
                // Set before closing, because the callback runs after the wait. Row 0 is stored as
                // 1, since 0 means none.
                contrinSelec = static_cast<int>(fila) + 1;
                cerrarPopup(OCULTAR_SELEC_CONTRIN);
            });
    }
}

} // namespace kwizendor
