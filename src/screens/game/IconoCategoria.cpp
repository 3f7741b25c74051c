/*
 * Turns a category and a question language into picture names. The same suffix selects the sheet
 * and the icon within it, so loading and drawing need the same idioma.
 */
#include "screens/game/IconoCategoria.h"

#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "engine/Pictures.h"

#include <fmt/core.h>

namespace kwizendor {

std::string_view sufijoFutbol(std::string_view idioma) {
    return idioma == Constantes::IDIOMA_ESPANOL_FUT ? "_fut" : "";
}

void cargarIconosCategoria(std::string_view idioma) {
    Utilidades::crearFicheroPlist(fmt::format("img_tres_raya{}.plist", sufijoFutbol(idioma)));
}

// Category 3 in the football language gives bt_ico_tres_raya_3_fut.png; the frame is looked up
// first, so callers must allow for null.
Sprite* ponerIconoCategoria(Node& padre, int categoria, std::string_view idioma, Punto centro) {
    const std::string icono = fmt::format("bt_ico_tres_raya_{}{}.png", categoria, sufijoFutbol(idioma));
    return engine::pictures().hasFrame(icono) ? &ponerImagen(padre, icono, centro) : nullptr;
}

Sprite& ponerFichaGanador(Node& padre, bool mia, Punto centro) {
    return ponerImagen(padre, mia ? "bt_ico_verde.png" : "bt_ico_naranaja.png", centro);
}

} // namespace kwizendor
