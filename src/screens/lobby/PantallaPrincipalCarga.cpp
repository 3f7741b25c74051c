// Loading the lists. A turn's result that a game screen could not deliver goes first, so that the lists include it.

#include "core/MensajesPlataforma.h"
#include "screens/lobby/PantallaPrincipal.h"

namespace kwizendor {

void PantallaPrincipal::obtenerListaPartidas() {
    MensajesPlataforma::quitarNotificaciones();
    std::string guardada = BDLocal::getStringForKey(BDLocal::HAY_PETICION);
    if (guardada.empty()) {
        pedirListas();
        return;
    }
    // Its answer loads the lists.
    if (std::exchange(enviandoGuardada_, true))
        return;

    numPeticiones = 0;
    // A game screen that emptied the store meanwhile has nothing left to deliver, so the lists load in its place.
    const auto sinNadaGuardado = [this] {
        if (!BDLocal::getStringForKey(BDLocal::HAY_PETICION).empty())
            return false;
        recibirPeticionFallida({});
        return true;
    };
    // Only a lost connection is worth another attempt: the server has said no to anything else for good.
    pedir(std::move(guardada), &PantallaPrincipal::recibirPeticionFallida,
          {.reenvios = MAX_REENVIOS,
           .guardarEn = BDLocal::HAY_PETICION,
           .soloSinConexion = true,
           .alRendirse = [this](auto& error) { fallarPeticionFallida(error); },
           .reenviarLoGuardado = true,
           .tomarReenvio = sinNadaGuardado});
}

void PantallaPrincipal::pedirListas() {
    Partidas peticion;
    peticion.set("nombre", Jugador::nombre()).setIdUsuario(Jugador::id());
    peticion.setTipoLista(BDLocal::getIntForKey(BDLocal::PESTANA_ACTUAL));
    peticion.setAccion(Constantes::ACCION_DATOS_PRINCIPAL);
    const auto avisar = [this](const ErrorPeticion& error) {
        dejarPulsarPartida();
        mostrarAlerta(error.what());
    };
    // A turn's result stored in the meantime goes first, as at the start of a load.
    const auto antesLoGuardado = [this] {
        if (BDLocal::getStringForKey(BDLocal::HAY_PETICION).empty())
            return false;
        obtenerListaPartidas();
        return true;
    };
    pedir(
        peticion.serialize(), &PantallaPrincipal::recibirListaPartidas,
        {.reenvios = MAX_REENVIOS, .contador = &numPeticiones, .alRendirse = avisar, .tomarReenvio = antesLoGuardado});
}

void PantallaPrincipal::recibirPeticionFallida(const BaseBean& /*respuesta*/) {
    enviandoGuardada_ = false;
    obtenerListaPartidas();
}

void PantallaPrincipal::fallarPeticionFallida(const ErrorPeticion& error) {
    enviandoGuardada_ = false;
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

} // namespace kwizendor
