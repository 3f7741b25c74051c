#pragma once

// The board game: players roll around a ring of questions, collect the seven stars, challenge one another for them,
// and win by passing a final round. The definitions are split by topic, in PantallaTablero*.cpp.

#include "screens/game/OpcionCasilla.h"
#include "screens/game/PantallaPorTurnos.h"
#include "screens/game/Tablero.h"
#include "screens/game/VistaTablero.h"

namespace kwizendor {

class PantallaTablero : public PantallaPorTurnos {
public:
    static Escena createScene(Ref<DatosPartida> partida);
    static Escena createScene(const std::string& idPartida);

    PantallaTablero();

private:
    // The screen and its buttons.
    void dibujarPartida() override;
    void ponerHerramientas();
    void reanudarPartida();
    void verEstadisticas();
    void mostrarContrarios(ListaContrarios forma);
    void salir() override;
    bool admiteToques() const override { return !btYaTocado && PantallaPorTurnos::admiteToques(); }
    void onErrorCarga(const ErrorPeticion& /*error*/) override { irAPrincipal(); }
    void onCancel() override;
    void onSelecContrinMulti() override;

    // The turn. Its roll and its square are stored, so that leaving the game neither loses nor repeats them.
    std::string claveTirada() const { return fmt::format("TIRADA_{}", datosPartida->idPartida); }
    std::string claveCasilla() const { return fmt::format("CASILLA_{}", datosPartida->idPartida); }
    void seguirTurno();
    void moverDado();
    void tocarDado();
    void ponerPosiblesCasillas(int tirada);
    void btOpcionTocado(int casilla);
    void ponerBtYaTocado();
    void despejarJugada();
    void prepararPregunta(int valor);
    bool hayEstrellaQueRobar() const;
    void hacerPregunta();
    void onOcultarPregunta() override;
    void anunciarEstrella();

    // Challenges.
    std::string claveReto() const { return fmt::format("HAY_PETICION_RETO#{}", datosPartida->idPartida); }
    bool hayReto() const { return !datosPartida->idReto.empty() && datosPartida->idReto != "0"; }
    void reanudarReto();
    void crearReto();
    void enviarReto(std::string peticion);
    void recibirCrearReto(const DatosListaJugadas& respuesta);
    void hacerReto();
    void recibirPreguntasReto(const DatosListaJugadas& respuesta);
    void informarFinReto();
    void recibirInfoFinReto(const DatosListaJugadas& respuesta);
    void ponerMensajeFinReto();
    void ganarReto();
    void perderReto();
    std::string textoDeApuesta(std::string_view conEstrella, std::string_view sinEstrella) const;
    void avisarResultadoReto(std::string_view marcador, std::string_view apuesta = {});

    // The final round and the end of the game.
    bool hayRondaFinal() const;
    void ofrecerRondaFinal();
    void prepararRondaFinal();
    void onOcultarPreguntaRondaFinalGanada() override;
    void onOcultarPreguntaRondaFinalFallada() override;
    void mensajePartidaTerminada();
    void onConfirmar() override;

    const Tablero::Casillas tablero = Tablero::crearTablero();
    int casillaActual = 1;
    /// Of the question being fetched or asked.
    int categoriaPreg = 0;
    /// Whether the player held that category's star before answering.
    bool teniaEstrella_ = false;
    /// Keeps a double tap from reaching whatever the first tap brought up.
    bool btYaTocado = false;
    /// No overlay covers that request, and a reload meanwhile would redraw the screen over the challenge's questions.
    bool enviandoReto_ = false;

    Ref<VistaTablero> vista_;
    /// The squares ahead and behind.
    Ref<OpcionCasilla> opcionSuma_;
    Ref<OpcionCasilla> opcionResta_;
};

} // namespace kwizendor
