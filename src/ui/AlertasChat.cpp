/*
 * Shows a chat in a popup with the banner taken down, and puts the banner back from the back
 * button.
 */
#include "core/PublicidadAdmob.h"
#include "ui/Alertas.h"
#include "ui/Chat.h"

namespace kwizendor {

void Alertas::mostrarChat(int idAmigo, int idPartida) {
    Node* contenido = abrirPopup(200);
    if (!contenido)
        return;
    // `ocultarAlerta` reopens this friend's chat after `OCULTAR_CHAT`, so a game's chat must not
    // overwrite it.
    if (idPartida == 0)
        idAmigoChat = idAmigo;
    PublicidadAdmob::quitarPublicidadBanner();

    const auto cerrar = [this] {
        cerrarPopup(OCULTAR_CANCELAR);
        PublicidadAdmob::ponerVisibleBanner();
    };
    const NodosMarco marco = ponerMarco(*contenido, {.titulo = "CHAT", .atras = cerrar, .tituloLiteral = true});
    contenido->add(engine::make<Chat>(*this, idAmigo, idPartida), marco.cabecera.z());
}

} // namespace kwizendor
