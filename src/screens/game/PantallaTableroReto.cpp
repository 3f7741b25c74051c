// A challenge: two players answer the same seven questions, each in their own time, and the server names the winner
// and the star that the loser gives up.

#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "net/DatosListaJugadas.h"
#include "screens/game/PantallaTablero.h"

namespace kwizendor {
namespace {

constexpr std::string_view IMAGEN_RETO = "alerta_reto.png";

// The two values of `ganador` that name nobody.
constexpr int SIN_DECIDIR = -1;
constexpr int EMPATE = 0;

// Builds the part that the challenge requests share, the game and its language; each caller then
// adds its own members.
DatosListaJugadas peticionDeReto(const char* accion, const DatosPartida& partida) {
    auto peticion = nuevaPeticion<DatosListaJugadas>(accion);
    peticion.set("idPartida", partida.idPartida).set("idioma", partida.idioma);
    return peticion;
}

/// The stars of the challenge's other player; null when the record does not say who that is.
Estrellas* estrellasDelRival(DatosPartida& partida) {
    if (!partida.esMultiple())
        return &partida.estrellitasOtro;
    // Among several players, the challenger's stars are tried first and the challenged player's
    // are the fallback. The result is null only when both lookups give null, so callers must check
    // it.
    Estrellas* delRetador = partida.estrellasDe(partida.idJugadorRetador);
    return delRetador ? delRetador : partida.estrellasDe(partida.idRetado);
}

} // namespace

void PantallaTablero::reanudarReto() {
    // A dash in the id marks a challenge whose outcome has yet to be fetched, so no questions are
    // asked. Without one, the challenge is still open and the turn decides what the player is
    // told.
    if (datosPartida->idReto.find('-') != std::string::npos) {
        informarFinReto();
        return;
    }

    PublicidadAdmob::quitarPublicidadBanner();
    if (esMiTurno()) {
        accionPendiente = Pendiente::HAS_SIDO_RETADO;
        mostrarAlerta("has_sido_retado", IMAGEN_RETO);
        return;
    }
    // In a game of several players only the challenger is told to wait, and the others get no
    // message. In a game of two, whoever is not on turn is waiting.
    if (!datosPartida->esMultiple() || datosPartida->idJugadorRetador == Jugador::id())
        mostrarAlerta("espera_reto", IMAGEN_RETO);
}

// Reads casillaActual and, among several players, idContrinSelec, so the square must be updated
// and the opponent picked before this runs.
void PantallaTablero::crearReto() {
    auto peticion = peticionDeReto(Constantes::ACCION_NUEVO_RETO, *datosPartida);
    peticion.set("casilla", casillaActual)
        .set("idRetado", datosPartida->esMultiple() ? idContrinSelec : datosPartida->idJugador2);
    mostrarCargando();
    enviarReto(peticion.serialize());
}

// Sends a serialized request and keeps it under claveReto() while it is unanswered. The loading
// overlay belongs to crearReto rather than to this request: it goes at the first resend, or on
// giving up if it is still there.
void PantallaTablero::enviarReto(std::string peticion) {
    const auto rendirse = [this](const ErrorPeticion& error) {
        enviandoReto_ = false;
        // Still up when the first answer is already final.
        if (hayCargando)
            ocultarCargando();
        // Kept, a challenge that the server refuses would block the game for good.
        if (error.rechazada())
            BDLocal::setStringForKey(claveReto(), "");
        mostrarAlerta(error.what());
    };
    // Raised before the request leaves, and lowered both in recibirCrearReto and in `rendirse`, so
    // that neither an answer nor a failure leaves it set.
    enviandoReto_ = true;
    pedir(std::move(peticion), &PantallaTablero::recibirCrearReto,
          {.reenvios = REENVIOS_CARGA,
           .cargando = Cargando::No,
           .guardarEn = claveReto(),
           .alReenviar = [this](auto&) { ocultarCargando(); },
           .alRendirse = rendirse});
}

void PantallaTablero::recibirCrearReto(const DatosListaJugadas& respuesta) {
    enviandoReto_ = false;
    // hacerReto puts this id in its request for the questions, so it has to be stored first.
    datosPartida->idReto = respuesta.getIdReto();
    hacerReto();
}

void PantallaTablero::hacerReto() {
    PublicidadAdmob::quitarPublicidadBanner();
    auto peticion = peticionDeReto(Constantes::ACCION_DAME_PREGUNTAS_RETO, *datosPartida);
    peticion.set("idReto", datosPartida->idReto);
    pedir(peticion.serialize(), &PantallaTablero::recibirPreguntasReto, {.reenvios = REENVIOS_CARGA});
}

void PantallaTablero::recibirPreguntasReto(const DatosListaJugadas& respuesta) {
    // A challenge is resent without the overlay, and a popup opened meanwhile would keep the answers from being tapped.
    descartarPopup();
    // The discarded popup may have left an action waiting for its confirmation, which must not run
    // once the questions are up.
    accionPendiente = Pendiente::NINGUNA;

    // Makes the answers go out as a challenge's, and makes onOcultarPregunta finish in
    // ponerMensajeFinReto instead of treating the set as a square's question.
    esReto = true;
    // ponerMensajeFinReto compares this id with the local player's to tell the challenger from the
    // challenged.
    datosPartida->idRetado = respuesta.getIdRetado();
    mostrarAlertaPregunta(respuesta.getPreguntasReto(), Constantes::NUM_CATEGORIAS);
}

void PantallaTablero::informarFinReto() {
    auto peticion = peticionDeReto(Constantes::ACCION_INFO_FIN_RETO, *datosPartida);
    // Drops the leading mark that reanudarReto looked for: an idReto of "-57" is sent as "57".
    peticion.set("idReto", datosPartida->idReto.substr(1));
    pedir(peticion.serialize(), &PantallaTablero::recibirInfoFinReto, {.reenvios = REENVIOS_CARGA});
}

void PantallaTablero::recibirInfoFinReto(const DatosListaJugadas& respuesta) {
    // The outcome is noted in the game first, since ponerMensajeFinReto takes no arguments and
    // reads everything from datosPartida.
    anotarResultadoReto(respuesta);
    ponerMensajeFinReto();
}

// Reached both after the player's own answers and after asking the server about a finished
// challenge. It shows the outcome, moves the star at stake and decides who goes on playing.
void PantallaTablero::ponerMensajeFinReto() {
    PublicidadAdmob::quitarPublicidadBanner();
    const bool soyRetador = datosPartida->idRetado != Jugador::id();
    // The winner goes on to roll, whichever side that is. A tie lets only the challenger go on,
    // and a loser does so only as the challenger and while still on turn. With no winner yet,
    // nobody rolls.
    bool vuelvoATirar = false;
    if (datosPartida->ganador == SIN_DECIDIR) {
        mostrarAlerta("espera_reto", IMAGEN_RETO);
    } else if (datosPartida->ganador == EMPATE) {
        avisarResultadoReto("reto_empate");
        vuelvoATirar = soyRetador;
    } else if (datosPartida->ganador == Jugador::id()) {
        ganarReto();
        vuelvoATirar = true;
    } else {
        perderReto();
        vuelvoATirar = soyRetador && esMiTurno();
    }

    // Drawn after ganarReto or perderReto, so that the board shows the stars as the challenge left
    // them.
    vista_->ponerGajos(*datosPartida);
    if (vuelvoATirar)
        seguirTurno();
    else
        vista_->despejar();
}

void PantallaTablero::ganarReto() {
    Sonidos::sonarRetoGanado();
    mostrarCohetes();
    // Only the rival's copy of the star is taken away; the winner's own stars stay as they were.
    // If the record does not identify the rival, this step is skipped and the win is still
    // announced.
    if (Estrellas* estrellas = estrellasDelRival(*datosPartida))
        cambiarEstrella(*estrellas, datosPartida->estrellita, false);
    accionPendiente = Pendiente::RETO_GANADO;
    avisarResultadoReto("reto_ganado", textoDeApuesta("estrella_pierde_otro", "estrella_no_pierde_otro"));
}

void PantallaTablero::perderReto() {
    cambiarEstrella(datosPartida->estrellitas, datosPartida->estrellita, false);
    avisarResultadoReto("reto_perdido", textoDeApuesta("estrella_pierdes_tu", "estrella_no_pierdes_tu"));
}

// An `estrellita` of 0 means that no star changes hands, and the fixed text is used. Any other
// value is turned into a category's name, which is inserted into the text about the lost star.
std::string PantallaTablero::textoDeApuesta(std::string_view conEstrella, std::string_view sinEstrella) const {
    if (datosPartida->estrellita == 0)
        return Utilidades::obtenerCadenaIdioma(sinEstrella);
    const std::string categoria = claveDeCasilla(datosPartida->estrellita, datosPartida->idioma);
    return Utilidades::obtenerCadenaIdioma(conEstrella, Utilidades::obtenerCadenaIdioma(categoria));
}

// The two scores fill the message in the order aciertos1, aciertos2. The sentence about the star
// is appended to it, and a tie passes none.
void PantallaTablero::avisarResultadoReto(std::string_view marcador, std::string_view apuesta) {
    std::string texto = Utilidades::obtenerCadenaIdioma(marcador, std::to_string(datosPartida->aciertos1),
                                                        std::to_string(datosPartida->aciertos2));
    mostrarAlerta(texto.append(apuesta), IMAGEN_RETO);
}

} // namespace kwizendor
