// Loading the lists. A turn's result that a game screen could not deliver goes first, so that the lists include it.

#include "core/MensajesPlataforma.h"
#include "screens/lobby/PantallaPrincipal.h"

namespace kwizendor {

void PantallaPrincipal::obtenerListaPartidas() {
    MensajesPlataforma::quitarNotificaciones();
    if (!BDLocal::getStringForKey(BDLocal::HAY_PETICION).empty())
        numPeticiones = 0;
    continuarCarga();
}

void PantallaPrincipal::continuarCarga() {
    if (std::string guardada = BDLocal::getStringForKey(BDLocal::HAY_PETICION); !guardada.empty()) {
        pedir(
            std::move(guardada), &PantallaPrincipal::recibirPeticionFallida,
            {.guardarEn = BDLocal::HAY_PETICION, .alRendirse = [this](auto& error) { fallarPeticionFallida(error); }});
        return;
    }

    Partidas peticion;
    peticion.set("nombre", Jugador::nombre()).setIdUsuario(Jugador::id());
    peticion.setTipoLista(BDLocal::getIntForKey(BDLocal::PESTANA_ACTUAL));
    peticion.setAccion(Constantes::ACCION_DATOS_PRINCIPAL);
    const auto fallar = [this](const ErrorPeticion& error) {
        dejarPulsarPartida();
        repetirOAvisar(&PantallaPrincipal::obtenerListaPartidas, error);
    };
    pedir(peticion.serialize(), &PantallaPrincipal::recibirListaPartidas, {.alRendirse = fallar});
}

void PantallaPrincipal::recibirPeticionFallida(const BaseBean& /*respuesta*/) {
    numPeticiones = 0;
    obtenerListaPartidas();
}

void PantallaPrincipal::fallarPeticionFallida(const ErrorPeticion& error) {
    if (error.what() == std::string_view(ErrorPeticion::ERROR_CONEXION) && numPeticiones++ < MAX_REENVIOS) {
        continuarCarga();
        return;
    }

    numPeticiones = 0;
    // The server may never have seen the turn, so it is kept for the next load.
    if (error.sinRespuesta()) {
        mostrarAlerta(ErrorPeticion::ERROR_CONEXION);
        return;
    }
    BDLocal::setStringForKey(BDLocal::HAY_PETICION, "");
    obtenerListaPartidas();
}

void PantallaPrincipal::recibirListaPartidas(const Partidas& partidas) {
    listadoPartidas = partidas;
    paginaActual = 0;
    numPeticiones = 0;
    dejarPulsarPartida();

    prepararPublicidad();
    mostrarPartidas();
    conectarPhoton();
    MensajesPlataforma::pedirPermisoNotificaciones();
    decidirPublicidadCompleta();
}

void PantallaPrincipal::repetirOAvisar(void (PantallaPrincipal::*repetir)(), const ErrorPeticion& error) {
    if (numPeticiones++ < MAX_REENVIOS)
        (this->*repetir)();
    else
        mostrarAlerta(error.what());
}

} // namespace kwizendor
