/*
 * Closes itself in two steps: cerrar starts a named delay, and the owner's callback runs when it
 * ends. While the delay runs, seCierra is true and the first reason given stands.
 */
#include "screens/lobby/PopupAmigos.h"

namespace kwizendor {
namespace {

constexpr std::string_view CIERRE = "cierre";

} // namespace

PopupAmigos::PopupAmigos(Alertas& pantalla, std::string_view titulo, std::function<void(TipoOcultarAlerta)> ocultar)
    : Velo(200), ocultar_(std::move(ocultar)) {
    pantalla.ponerMarcoSobreVelo(*this, {.titulo = titulo});
    alTocar(ponerImagen(*this, conTema("bt_atras.png"), {40, 764}, 1), [this] { cerrar(OCULTAR_CANCELAR); });
}

void PopupAmigos::cerrar(TipoOcultarAlerta cierre) {
    // bind_front copies the callback, so the delayed call does not depend on the member.
    if (!seCierra())
        after(0.2s, std::bind_front(ocultar_, cierre), CIERRE);
}

bool PopupAmigos::seCierra() const {
    return isRunning(CIERRE);
}

} // namespace kwizendor
