#include "ui/Panel.h"

namespace kwizendor {
namespace {

constexpr float ANCHO = 460;
constexpr float MEDIA_BANDA = 41;

void estirar(Node& contenido, std::string_view imagen, float abajo, float arriba) {
    ponerImagen(contenido, imagen, {CENTRO.x, (abajo + arriba) / 2}).stretchTo(Caja{ANCHO, arriba - abajo});
}

} // namespace

void ponerPanel(Node& contenido, float abajo, float arriba) {
    estirar(contenido, "panel_popup.png", abajo, arriba);
}

void ponerPanelConTitulo(Node& contenido, float abajo, std::string_view clave, int tamanoNominal, float yTitulo) {
    estirar(contenido, "panel_popup_titulo.png", abajo, yTitulo + MEDIA_BANDA);
    ponerTexto(contenido, clave, Letra::titulo(tamanoNominal).sinPasarDe(420), {CENTRO.x, yTitulo});
}

} // namespace kwizendor
