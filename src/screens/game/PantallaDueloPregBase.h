#pragma once

// What the five game screens share: they draw themselves anew from a game record, above a bar of tools, and end with
// the outcome and a rematch.

#include "screens/game/PantallaJuegoBase.h"

namespace kwizendor {

class PantallaDueloPregBase : public PantallaJuegoBase {
protected:
    /// A round of a duel, or a cell of three-in-a-row.
    static constexpr int PREGUNTAS_POR_RONDA = 5;

    /// The body of a game screen's `createScene`.
    template <class Pantalla, class Partida>
    static Escena crearEscenaDeJuego(Partida&& partida) {
        return crearEscenaConTag<Pantalla>(TAG_ESCENA_JUEGO, std::forward<Partida>(partida));
    }
    /// The first steps of every `init`. `nombre` goes to analytics.
    void iniciarPantalla(std::string_view nombre);
    /// Where the back button and the back key lead.
    virtual void salir() { irAPrincipal(); }

    /// Empties the screen, popups included, makes the record the screen's own, and draws it. Not during a set.
    void ponerDatosPartida(Ref<DatosPartida> partida);
    virtual void dibujarPartida() = 0;

    /// The background in the player's theme. It comes before any tool, whose sheet it loads.
    void ponerFondo(std::string_view imagen);
    /// "You" and the opponent's name, on the top bar of a duel or of three-in-a-row.
    void ponerNombres();

    // The bar of tools, whose places are x = 60, 150, 240, 330 and 420.

    Sprite& ponerHerramienta(std::string_view imagen, float x, Accion accion, Toque toque = {});
    /// Idle while `dejamosPulsarPartida` is clear.
    void ponerBtVolver();
    void ponerBtCompartir();
    void ponerBtAmigo(Toque toque = {.anima = false});
    /// Hidden when the player has switched the chat off.
    Sprite& ponerBtChat();

    /// Preloads the full-screen advertisement when one is due.
    static void cargarPublicidadCompleta();

    /// The text key of the game's outcome, empty while it goes on. A win is celebrated.
    std::string_view anunciarResultado();
    void celebrarVictoria();
    /// Asks for a new game of this mode with the same opponents, and opens the main screen whatever the answer.
    void pedirRevancha(const char* accion);

    void onOcultarPreguntaError() override;

private:
    void aniadirAmigo();
};

} // namespace kwizendor
