#pragma once

// A duel in which both players answer at the same time: four rounds of five questions, each opened by a countdown and
// closed by the tenth answer. A subclass supplies the opponent, on another device or simulated. The board is drawn in
// PantallaDueloPregDirectoTablero.cpp.

#include "net/PartidaDueloReal.h"
#include "screens/game/MarcadoresDuelo.h"
#include "screens/game/PantallaDueloPregBase.h"
#include "screens/game/TablaDuelo.h"

namespace kwizendor {

class PantallaDueloPregDirecto : public PantallaDueloPregBase {
protected:
    enum class Fase {
        /// The board, with its play button.
        PREPARADA,
        CUENTA_ATRAS,
        /// From the first question until both players have answered five.
        RONDA_ABIERTA,
        /// The round is counted, but its last question is still on display.
        RONDA_CERRADA,
        /// The board with the result, or a duel that cannot go on.
        TERMINADA
    };

    /// The body of `init`. `nombre` goes to analytics.
    void abrir(PartidaDueloReal duelo, std::string_view nombre);

    // What the subclass supplies.

    /// The player is ready for the round.
    virtual void onJugar() = 0;
    /// The player asks for another duel, and already waits under the overlay.
    virtual void onRevancha() = 0;
    /// The fourth round has closed.
    virtual void onFinPartida() = 0;
    /// The round's first question has appeared.
    virtual void onRondaAbierta() {}
    /// The board shows the last round's points, and the result if there is one.
    virtual void onTableroAlDia() {}
    /// Gives up a duel that has no winner yet.
    virtual void abandonar() { irAPrincipal(); }

    // The course of a round.

    /// `btJugar` stays only when it was the opponent who pressed first.
    void empezarCuentaAtras(bool conBtJugar);
    void pausarCuentaAtras();
    /// Goes on from the same second, if a countdown was running.
    void reanudarCuentaAtras();
    void mostrarPreguntas();
    /// Counts the answer in its own round, whether or not the questions have appeared here.
    void respuestaContrario(int ronda, int respuesta, bool correcta);
    void onRespuestaPregunta(int restantes, bool acertada) override;

    // The end.

    bool hayGanador() const { return datosPartida->estado == Constantes::ESTADO_PARTIDA_TERMINADA; }
    /// Decides the duel by the right answers so far.
    void decidirGanador();
    /// Reports the decided duel. With `despues`, the player waits for the last answer, whatever it says.
    void mandarResultado(const Accion& despues = {});
    /// Shows a message in place of any open popup; closing it leads to `accion`.
    void avisarYSalir(Pendiente accion, std::string_view texto, std::string_view imagen = {});
    void onCancel() override;

    PartidaDueloReal partidaDueloReal;
    Fase fase = Fase::PREPARADA;
    /// All four rounds have been played.
    bool finPartida = false;

private:
    void cuentaAtras();
    std::vector<Pregunta> preguntasDeRonda() const;
    RespuestasRonda& rondaActual() { return rondas_.at(datosPartida->ronda); }
    void mandarEstadisticas();
    void anotarRespuesta();
    void ponerGanador();
    void onOcultarPregunta() override;

    void dibujarPartida() override;
    void ponerTabla();
    void mostrarCuentaAtras(bool visible);
    void actualizarTablero();
    void ponerResultado();
    void pulsarJugar();
    void salir() override;
    void onConfirmar() override;
    bool admiteToques() const override;

    /// The subclass's, for analytics and the log.
    std::string_view nombre_;
    std::array<RespuestasRonda, TablaDuelo::NUM_RONDAS> rondas_;
    int segundosCuentaAtras = 0;

    Ref<Node> tabla_;
    Ref<Node> btJugar;
    Ref<Node> btChat_;
    Ref<Label> etiquetaCuentaAtras;
    Ref<Node> cuadroInfo;
    Ref<Label> etiquetaEspera;
    /// Null between rounds.
    Ref<MarcadoresDuelo> capaMarcadores;
};

} // namespace kwizendor
