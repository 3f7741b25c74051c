#pragma once

// Shows one tournament's bracket, leads to the player's own match, and tells the player's result.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaTorneo : public Alertas {
public:
    /// The record holds the tournament.
    static Escena createScene(Ref<DatosPartida> partida);
    /// Loads the tournament from the server.
    static Escena createScene(const std::string& idTorneo);
    bool init(const DatosPartida& partida);
    bool init(int idTorneo);

private:
    void prepararPantalla();
    void recibirDatosPartida(const Torneo& respuesta);
    void ponerTorneo(const Torneo& torneo);
    void ponerBotonJugar(const Torneo& torneo);
    void mostrarResultado(const Torneo& torneo);
    void onCancel() override;

    /// Without a bracket, the only popup is the one that tells of the failed load.
    bool hayCuadro_ = false;
};

} // namespace kwizendor
