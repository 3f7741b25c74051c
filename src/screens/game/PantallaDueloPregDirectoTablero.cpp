// The board between rounds, its buttons, and the ways out of the duel.

#include "core/PublicidadAdmob.h"
#include "screens/game/PantallaDueloPregDirecto.h"

namespace kwizendor {

// Builds the whole board and keeps references to the parts that change later. Those parts exist
// only after ponerDatosPartida has run, so the countdown and the table must not be touched before
// abrir reaches it.
void PantallaDueloPregDirecto::dibujarPartida() {
    ponerFondo("fondo_duelo_preg.jpg");
    ponerBtVolver();
    ponerBtCompartir();
    ponerBtAmigo();
    // The chat stays hidden during the duel; ponerResultado brings it back if the player has not
    // switched it off.
    btChat_ = ponerBtChat().setVisible(false);
    ponerNombres();
    ponerTabla();

    btJugar = ponerBoton(*this, {.imagen = "bt_verde.png", .clave = "jugar", .centro = {240, 100}, .deTexto = true})
                  .setScale(1.2F);
    tocarBt(*btJugar, [this] { pulsarJugar(); }, {.anima = false});

    cuadroInfo = ponerImagen(*this, "cuadrado_info.png", {240, 200});
    // Like the table's, these two are drawn at the size given.
    etiquetaCuentaAtras = ponerLiteral(*this, "", Letra::titulo(36 + ajusteFuente).conSombra(), {240, 180});
    // The one text of the duel that is the same in every language.
    etiquetaEspera = ponerLiteral(*this, "Esperando al oponente...", Letra::titulo(25 + ajusteFuente), {240, 230});
    etiquetaEspera->setOpacity(200);
    mostrarCuentaAtras(false);
}

void PantallaDueloPregDirecto::ponerTabla() {
    // There is no table yet on the first drawing; later calls replace the old one.
    if (tabla_)
        tabla_->detach();
    // Both counts are the same because nothing is secret here: a round gets its points only when
    // both players have finished. As ronda counts from 0, it equals the number of closed rounds.
    tabla_ = add(engine::make<TablaDuelo>(*datosPartida, datosPartida->ronda, datosPartida->ronda));
}

void PantallaDueloPregDirecto::mostrarCuentaAtras(bool visible) {
    cuadroInfo->setVisible(visible);
    etiquetaCuentaAtras->setVisible(visible);
    etiquetaEspera->setVisible(visible);
}

// Only what has changed is replaced, so an open popup or overlay stays as it is.
void PantallaDueloPregDirecto::actualizarTablero() {
    // The member becomes null before the layer is detached. The layer must exist, so this may only
    // run after mostrarPreguntas has opened the round, and once per round.
    std::exchange(capaMarcadores, nullptr)->detach();
    etiquetaEspera->setVisible(false);
    ponerTabla();
    fase = finPartida ? Fase::TERMINADA : Fase::PREPARADA;
    btJugar->setVisible(true);
    if (finPartida)
        ponerResultado();
    onTableroAlDia();
}

void PantallaDueloPregDirecto::ponerResultado() {
    PublicidadAdmob::quitarPublicidadBanner();
    // The waiting label is reused for the outcome. anunciarResultado also celebrates a win, so it
    // is called just once here.
    etiquetaEspera->setText(Utilidades::obtenerCadenaIdioma(anunciarResultado()));
    etiquetaEspera->setVisible(true);
    // Play now asks for a rematch.
    for (const auto& hijo : btJugar->children())
        if (auto* rotulo = dynamic_cast<Label*>(hijo.get()))
            rotulo->setText(Utilidades::obtenerCadenaIdioma("revancha"));
    btChat_->setVisible(!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT));
}

void PantallaDueloPregDirecto::pulsarJugar() {
    engine::log("pulsado bt_jugar {:d}", finPartida);
    if (!finPartida) {
        onJugar();
        return;
    }
    // The overlay goes up before the request, because the automatic duel discards an answer that
    // arrives when hayPopupLobby is clear.
    mostrarAlertaLobby(datosPartida->nombreContrincante, std::to_string(datosPartida->idJugador2));
    onRevancha();
}

void PantallaDueloPregDirecto::salir() {
    if (finPartida) {
        irAPrincipal();
        return;
    }
    engine::log("ABANDONAR");
    // Only the intention is recorded here. onConfirmar gives up the duel if the player agrees; a
    // refusal goes to onCancel, which clears it and lets the duel go on.
    accionPendiente = Pendiente::ABANDONAR;
    mostrarAlertaConfirmacion("salir_partida", "alerta_borrar_partida.png");
}

bool PantallaDueloPregDirecto::admiteToques() const {
    engine::log("hayPopup {:d} hayCargando {:d} hayPopupPregunta {:d} dejamosPulsarPartida {:d}", hayPopup, hayCargando,
                hayPopupPregunta, dejamosPulsarPartida());
    return PantallaDueloPregBase::admiteToques() && !hayPopupPregunta && dejamosPulsarPartida();
}

void PantallaDueloPregDirecto::avisarYSalir(Pendiente accion, std::string_view texto, std::string_view imagen) {
    // A countdown left running would open the questions on top of the message.
    pausarCuentaAtras();
    descartarPopup();
    // Set after the old popup has been discarded, so the action belongs to the new message;
    // onCancel reads it on closing.
    accionPendiente = accion;
    mostrarAlerta(texto, imagen);
}

void PantallaDueloPregDirecto::onConfirmar() {
    engine::log("{}::onConfirmar {}", nombre_, nombreDe(accionPendiente));
    PublicidadAdmob::quitarPublicidadBanner();
    if (accionPendiente == Pendiente::ABANDONAR)
        abandonar();
}

void PantallaDueloPregDirecto::onCancel() {
    engine::log("OnCancel {}", nombreDe(accionPendiente));
    PublicidadAdmob::quitarPublicidadBanner();
    using enum Pendiente;
    // The action is cleared as it is read, so a second cancel cannot abandon the duel again.
    // ABANDONAR is not in the list, because cancelling that question means staying.
    if (const Pendiente accion = std::exchange(accionPendiente, NINGUNA);
        accion == SALIR || accion == DESCONECTADO || accion == RECUPERAR)
        abandonar();
}

} // namespace kwizendor
