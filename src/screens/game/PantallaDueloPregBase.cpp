/*
 * Provides the drawing, tools, outcome and rematch steps that the game screens build on. A screen
 * calls iniciarPantalla once and then ponerDatosPartida, which clears everything and hands over to
 * the subclass's dibujarPartida; that in turn uses the pieces here to put up the background, names
 * and buttons. datosPartida is the shared state: the buttons, the outcome and the rematch request
 * read it at the moment they run.
 */
#include "screens/game/PantallaDueloPregBase.h"

#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "engine/Pictures.h"
#include "net/DatosListaJugadas.h"
#include "net/Usuario.h"

namespace kwizendor {

void PantallaDueloPregBase::iniciarPantalla(std::string_view nombre) {
    Alertas::init();
    Utilidades::trackGoogleAnalytics(nombre);
    // The lambda calls the virtual salir, so a subclass that overrides it changes the back key and
    // the back button together.
    teclaAtras([this] { salir(); }, AlCancelar::DejarBanner);
    engine::pictures().dropUnused();
}

void PantallaDueloPregBase::ponerDatosPartida(Ref<DatosPartida> partida) {
    // detachChildren below takes every node off the screen, so an open popup and the loading
    // overlay are first put away by their own calls.
    descartarPopup();
    if (hayCargando)
        ocultarCargando();
    detachChildren();

    datosPartida = std::move(partida);
    // The pending action belongs to the previous drawing. It is cleared before dibujarPartida, so
    // whatever the new drawing sets stays in force.
    accionPendiente = Pendiente::NINGUNA;
    dejarPulsarPartida();
    dibujarPartida();
}

void PantallaDueloPregBase::ponerFondo(std::string_view imagen) {
    ponerImagen(*this, conTema(imagen), CENTRO);
    Utilidades::crearFicheroPlist(conTema("img_bt_abajo_tableros.plist"));
}

void PantallaDueloPregBase::ponerNombres() {
    const Caja caja = Caja::enPixeles(300, 80);
    ponerLiteral(*this, datosPartida->nombreContrincante, Letra::texto(22).caja(caja).centrada().enUnaLinea(),
                 {365, 750});
    ponerTexto(*this, "tu", Letra::texto(26).caja(caja).centrada(), {80, 753});
}

Sprite& PantallaDueloPregBase::ponerHerramienta(std::string_view imagen, float x, Accion accion, Toque toque) {
    Sprite& boton = ponerImagen(*this, imagen, {x, 35});
    tocarBt(boton, std::move(accion), std::move(toque));
    return boton;
}

void PantallaDueloPregBase::ponerBtVolver() {
    ponerHerramienta("bt_juego_volver.png", 60, [this] { salir(); },
                     {.anima = false, .si = [this] { return dejamosPulsarPartida(); }});
}

void PantallaDueloPregBase::ponerBtCompartir() {
    ponerHerramienta("bt_face.png", 150, [this] { compartir(); }, {.anima = false});
}

void PantallaDueloPregBase::ponerBtAmigo(Toque toque) {
    ponerHerramienta(
        "bt_juego_add.png", 240, [this] { aniadirAmigo(); }, std::move(toque));
}

Sprite& PantallaDueloPregBase::ponerBtChat() {
    const auto abrir = [this] {
        // One of the two ids is always 0: a game with several opponents opens the chat of the
        // game, any other the chat with the opponent.
        if (datosPartida->esMultiple())
            mostrarChat(0, datosPartida->idPartida);
        else
            mostrarChat(datosPartida->idJugador2, 0);
    };
    Sprite& boton = ponerHerramienta("bt_juego_chat_off.png", 330, abrir, {.anima = false});
    boton.setVisible(!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT));
    return boton;
}

void PantallaDueloPregBase::aniadirAmigo() {
    // Success and failure both end here, so the banner is removed before either message is shown.
    const auto avisar = [this](std::string_view texto, std::string_view imagen) {
        PublicidadAdmob::quitarPublicidadBanner();
        mostrarAlerta(texto, imagen);
    };
    auto peticion = nuevaPeticion<Usuario>(Constantes::ACCION_NUEVO_AMIGO);
    peticion.set("idNuevoAmigo", datosPartida->idJugador2);
    pedir<Usuario>(peticion.serialize(),
                   [avisar](const Usuario&) { avisar("amigo_añadido_correctamente", "alerta_nuevo_amigo.png"); },
                   {.alRendirse = [avisar](auto& error) { avisar(error.what(), ""); }});
}

void PantallaDueloPregBase::cargarPublicidadCompleta() {
    const int veces = BDLocal::obtenerPubliCompleta();
    engine::log("num publi {}", veces);
    // The count must exceed NUM_VECES_PUBLI; reaching it is not enough. A player without
    // advertisements never preloads one.
    if (!PublicidadAdmob::esAddFree() && veces > PublicidadAdmob::NUM_VECES_PUBLI) {
        engine::log("cargamos publicidad");
        PublicidadCompleta::precargar();
    }
}

// Compares ganador with both players, so a tie, which the live duel stores as 0, reads
// "partida_terminada". A win also plays its sound, and a finished game adds the rockets, so each
// call on a won game celebrates again: call it once per result shown.
std::string_view PantallaDueloPregBase::anunciarResultado() {
    const bool ganada = datosPartida->ganador == Jugador::id();
    const bool perdida = datosPartida->ganador == datosPartida->idJugador2;
    switch (datosPartida->estado) {
    case Constantes::ESTADO_PARTIDA_TERMINADA:
        if (!ganada)
            return perdida ? "perdido" : "partida_terminada";
        celebrarVictoria();
        return "ganado";
    case Constantes::ESTADO_PARTIDA_RENDIDA:
        if (!ganada)
            return perdida ? "tu_rendido" : "partida_terminada";
        Sonidos::sonarPartidaGanada();
        return "rival_rendido";
    case Constantes::ESTADO_PARTIDA_CADUCADA:
        return "partida_caducada";
    default:
        return {};
    }
}

void PantallaDueloPregBase::celebrarVictoria() {
    Sonidos::sonarPartidaGanada();
    mostrarCohetes();
}

void PantallaDueloPregBase::pedirRevancha(const char* accion) {
    auto peticion = nuevaPeticion<DatosListaJugadas>(accion);
    peticion.set("nombre", Jugador::nombre())
        .set("idioma", datosPartida->idioma)
        .set("modoJuego", datosPartida->modoJuego);
    if (datosPartida->esMultiple()) {
        // The list is copied so that adding the player's own id at the front leaves the record's
        // list of opponents as it was.
        std::vector<int> jugadores = datosPartida->idsContrarios;
        jugadores.insert(jugadores.begin(), Jugador::id());
        peticion.setJugadoresServidor(jugadores);
    } else {
        peticion.setJugadoresServidor({Jugador::id(), datosPartida->idJugador2});
        peticion.set("idJugador2", datosPartida->idJugador2);
    }

    // The lambda is generic so that one function takes both the answer and the error. It captures
    // nothing, so it does not depend on this screen.
    const auto recibirNuevaPartida = [](const auto&) { irAPrincipal(); };
    pedir<BaseBean>(peticion.serialize(), recibirNuevaPartida, {.alRendirse = recibirNuevaPartida});
}

void PantallaDueloPregBase::onOcultarPreguntaError() {
    engine::log("onOcultarPreguntaError");
    irAPrincipal();
}

} // namespace kwizendor
