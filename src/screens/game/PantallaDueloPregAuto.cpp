/*
 * Plays the opponent's side of a live-style duel with timers and random draws. Pressing play
 * starts the countdown and a short delay that opens the questions; the opened round then starts a
 * chain of answers, each of which schedules the next until the fifth. The answers enter through
 * respuestaContrario, so rounds are counted and closed by the base class. A rematch is requested
 * from the server and opens as a new scene.
 */
#include "screens/game/PantallaDueloPregAuto.h"

#include "engine/Random.h"
#include "screens/game/ArranqueDuelo.h"

namespace kwizendor {
namespace {

engine::Seconds segundosEntre(int minimo, int maximo) {
    return std::chrono::seconds(engine::random().between(minimo, maximo));
}

} // namespace

Escena PantallaDueloPregAuto::createScene(PartidaDueloReal duelo) {
    return crearEscenaDeJuego<PantallaDueloPregAuto>(std::move(duelo));
}

bool PantallaDueloPregAuto::init(PartidaDueloReal duelo) {
    abrir(std::move(duelo), "PantallaDueloPregAuto");
    return true;
}

void PantallaDueloPregAuto::onJugar() {
    empezarCuentaAtras(/*conBtJugar=*/false);
    // The delay is shorter than the ten-second countdown, so the questions normally cut it short;
    // mostrarPreguntas stops its timer.
    after(segundosEntre(0, 4), [this] { mostrarPreguntas(); });
}

void PantallaDueloPregAuto::programarRespuesta(int numero) {
    const int media = partidaDueloReal.getInt("media");
    const int tirada = engine::random().below(100);
    if (numero == 1) {
        engine::log("media {} repuestaRand {}", media, tirada);
    } else {
        engine::log("******************************************** media {} repuestaRand {}", media, tirada);
        // tirada runs from 0 to 99 and a draw equal to media still counts as right: with media 60,
        // draws 0 to 60 succeed.
        if (tirada <= media)
            engine::log("acierto");
        else
            engine::log("fallo");
    }

    after(numero == 1 ? segundosEntre(4, 6) : segundosEntre(5, 7), [this, numero, acierta = tirada <= media] {
        // The round read here is still the one the chain began in, because a round cannot close
        // before the opponent's fifth answer.
        respuestaContrario(datosPartida->ronda, numero, acierta);
        if (numero < PREGUNTAS_POR_RONDA)
            programarRespuesta(numero + 1);
    });
}

void PantallaDueloPregAuto::onRevancha() {
    const auto rendirse = [this](const ErrorPeticion& error) {
        if (!hayPopupLobby)
            return;
        quitarAlertaLobby();
        mostrarAlerta(error.what());
    };
    pedir(ArranqueDuelo::peticionDeDuelo({datosPartida->idJugador2, datosPartida->nombreContrincante},
                                         datosPartida->idioma, partidaDueloReal.getInt("tipo")),
          &PantallaDueloPregAuto::recibirPreguntas, {.cargando = Cargando::No, .alRendirse = rendirse});
}

void PantallaDueloPregAuto::recibirPreguntas(const PartidaDueloReal& duelo) {
    // If the lobby popup is gone, the player no longer waits, and the new duel is dropped.
    if (hayPopupLobby)
        cambiarEscena(createScene(ArranqueDuelo::comoMaster(duelo)));
}

} // namespace kwizendor
