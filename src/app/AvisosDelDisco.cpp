/*
 * Queues texts about settings that were damaged or cannot be saved, and shows them later. The
 * constructor first catches up with what has already gone wrong, then listens for further
 * failures. Each call of mostrarPendientes empties the queue.
 */
#include "app/AvisosDelDisco.h"

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "ui/Jugador.h"

#include <utility>

namespace kwizendor {

AvisosDelDisco::AvisosDelDisco(engine::Settings& ajustes, Mostrar mostrar)
    : ajustes_(ajustes), mostrar_(std::move(mostrar)) {
    if (!ajustes_.damagedCopy().empty())
        pendientes_.push_back(Utilidades::obtenerCadenaIdioma("ajustes_danados", ajustes_.damagedCopy()));
    if (ajustes_.failing())
        avisarSinGuardar(ajustes_.failure());
    // The callback holds this, so the settings must outlive this object, whose destructor takes
    // the callback away.
    ajustes_.onFailure([this](const std::string& motivo) { avisarSinGuardar(motivo); });
}

AvisosDelDisco::~AvisosDelDisco() {
    ajustes_.onFailure({});
}

void AvisosDelDisco::mostrarPendientes() {
    // Once the settings no longer fail, the flag is cleared, so a later failure can warn a guest
    // anew.
    if (!ajustes_.failing()) {
        invitadoAvisado_ = false;
    } else if (!invitadoAvisado_ && esInvitado()) {
        pendientes_.push_back(sinGuardar());
        invitadoAvisado_ = true;
    }
    // The queue is emptied before anything is shown, so a text added while mostrar_ runs waits for
    // the next call instead of changing the vector under the loop.
    for (const std::string& texto : std::exchange(pendientes_, {}))
        mostrar_(texto);
}

/// A guest has no password: an account that the disk did not keep cannot be had back from the server.
bool AvisosDelDisco::esInvitado() {
    return Jugador::haEntrado() && BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
}

void AvisosDelDisco::avisarSinGuardar(const std::string& motivo) {
    motivo_ = motivo;
    // A guest gets the longer text here, so mostrarPendientes need not repeat it.
    invitadoAvisado_ = esInvitado();
    pendientes_.push_back(sinGuardar());
}

std::string AvisosDelDisco::sinGuardar() const {
    std::string texto = Utilidades::obtenerCadenaIdioma("sin_guardar", ajustes_.path(), motivo_);
    if (esInvitado())
        texto += "\n\n" + Utilidades::obtenerCadenaIdioma("sin_guardar_invitado");
    return texto;
}

std::string AvisosDelDisco::carpetaSinEscribir(const std::string& carpeta, const std::string& motivo) {
    return Utilidades::obtenerCadenaIdioma("carpeta_sin_escribir", carpeta, motivo);
}

std::string AvisosDelDisco::perfilEnUso(const std::string& carpeta) {
    return Utilidades::obtenerCadenaIdioma("perfil_en_uso", carpeta);
}

} // namespace kwizendor
