#pragma once

// A game that the server keeps between turns: the board, three-in-a-row or the turn-based duel. It opens from a record
// or from an identifier, can be reloaded, and offers the wildcard gift and the rematch.

#include "screens/game/PantallaDueloPregBase.h"

namespace kwizendor {

class PantallaPorTurnos : public PantallaDueloPregBase {
public:
    bool init(Ref<DatosPartida> partida);
    /// The screen stays empty, and without a record, until the server answers.
    bool init(const std::string& idPartida);

    /// The game on screen; 0 until it has loaded.
    int idPartidaMostrada() const { return datosPartida ? datosPartida->idPartida : 0; }

protected:
    /// `nombre` goes to analytics, and `accionInfo` is the request that loads a game of this mode.
    PantallaPorTurnos(const char* nombre, const char* accionInfo) : nombre_(nombre), accionInfo_(accionInfo) {}

    /// The game could not be loaded or reloaded.
    virtual void onErrorCarga(const ErrorPeticion& error) { mostrarAlerta(error.what()); }

    bool esMiTurno() const { return datosPartida->tuturno == 1; }
    void ponerBtRecargar(Toque toque = {});
    /// The background, the tools, the names and the turn's star of a duel or of three-in-a-row.
    void ponerMarcoDeDuelo(std::string_view fondo);
    /// Asks a round of that category, fetching questions first if need be.
    void jugarRonda(int categoria);

    /// Whether the play limits allow another game against this opponent.
    bool puedoPedirRevancha() const;
    /// Shows the outcome, a text key, and asks whether to play `rivales` again.
    void ofrecerRevancha(Pendiente accion, std::string_view resultado, std::string_view rivales);
    /// Announces a finished duel or three-in-a-row game, with the offer of a rematch when the limits allow it.
    void terminarDuelo(Pendiente revancha);

    /// Offers the gift once in each game, and waits for another drawing while a popup or a request is in the way.
    void ofrecerComodines();
    /// Moves the wildcards picked in the gift from the pool into the game.
    void sumarComodines();

    /// Shows the banner again, and takes the gift if that is what closed. A game that never loaded is left.
    void onCancel() override;

    bool abiertaPorId = false;

private:
    void abrir();
    void cargarPartida(int idPartida);

    const char* nombre_;
    const char* accionInfo_;
};

} // namespace kwizendor
