/*
 * Draws the wildcards and builds two popups around them. One lets the player mark wildcards in
 * `comodinSelec`, up to the number in the pool, and the other credits the daily gift and announces
 * it. Both close as a cancel, so a screen learns of either ending in `onCancel`.
 */
#include "core/PublicidadAdmob.h"
#include "ui/Alertas.h"
#include "ui/Comodines.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr Boton ACEPTAR{"bt_verde.png", "aceptar", {240, 150}, 30, SUBIDA_ROTULO};

void marcar(Sprite& icono, std::size_t indice, bool elegido) {
    icono.setPicture(imagenDeComodin(indice, elegido));
    icono.setOpacity(elegido ? 255 : 100).setScale(elegido ? 1.2F : 1);
}

} // namespace

// Index 0 gives `power_01.png`, or `power_01_marcado.png` when marked.
std::string imagenDeComodin(std::size_t indice, bool marcado) {
    return fmt::format("power_0{}{}.png", indice + 1, marcado ? "_marcado" : "");
}

void ponerComodines(Node& padre, float y) {
    for (std::size_t i = 0; i < X_COMODINES.size(); ++i)
        ponerImagen(padre, imagenDeComodin(i, true), {X_COMODINES[i], y});
}

std::string textoConComodines(std::string_view clave) {
    return Utilidades::obtenerCadenaIdioma(clave, std::to_string(Jugador::comodines()));
}

void Alertas::mostrarAlertaPopupComodines() {
    PublicidadAdmob::quitarPublicidadBanner();
    const std::string disponibles = textoConComodines("tienes_comodines");
    Node* contenido = abrirPopup(255, AlAbrir::DejarAnuncio);
    if (!contenido)
        return;
    // Cleared only once the popup has opened, so a refused call keeps the picks already made.
    comodinSelec = {};

    ponerTexto(*contenido, "enhorabuena", Letra::titulo(44).sinPasarDe(420), {240, 750});
    ponerTexto(*contenido, "comodines_extra", letraDeMensaje(30), {240, 520});
    ponerLiteral(*contenido, disponibles, letraDeMensaje(30), {240, 350});
    for (std::size_t i = 0; i < X_COMODINES.size(); ++i) {
        Sprite& icono = ponerImagen(*contenido, imagenDeComodin(i, false), {X_COMODINES[i], 300});
        marcar(icono, i, false);
        tocarBtPopup(icono, [this, &icono, i] {
            // A picked wildcard is always released, and an unpicked one is taken only while the
            // pool allows. With 2 in the pool and 2 picked, a tap on the third gives 2 < 2, which
            // is false, and it stays unpicked.
            comodinSelec[i] = !comodinSelec[i] && std::ranges::count(comodinSelec, true) < Jugador::comodines();
            marcar(icono, i, comodinSelec[i]);
            engine::log("numComodinesSelec {}", std::ranges::count(comodinSelec, true));
        });
    }
    tocarBtPopup(ponerBoton(*contenido, ACEPTAR), OCULTAR_CANCELAR);
}

void Alertas::mostrarAlertaPopupComodinesRegaloDiario() {
    const std::string hoy = Utilidades::fechaDeHoy();
    // An open popup has to stop the gift before the date is stored, or the day would count as
    // given with nothing shown. It also ensures that `abrirPopup` below does not return null.
    if (hayPopup || BDLocal::getStringForKey(BDLocal::FECHA_COMODINES_REGALO) == hoy)
        return;
    BDLocal::setStringForKey(BDLocal::FECHA_COMODINES_REGALO, hoy);
    // Built before the pool grows, so the text tells the count without the gift.
    const std::string antesDelRegalo = textoConComodines("recoge_comodines");
    Jugador::sumarComodines(COMODINES_POR_REGALO);

    Node& contenido = *abrirPopup(255, AlAbrir::DejarAnuncio);
    ponerTexto(contenido, "enhorabuena", Letra::titulo(44).sinPasarDe(420), {240, 700});
    ponerLiteral(contenido, antesDelRegalo, letraDeMensaje(30), CENTRO);
    ponerComodines(contenido, 300);
    tocarBtPopup(ponerBoton(contenido, ACEPTAR), OCULTAR_CANCELAR);
}

} // namespace kwizendor
