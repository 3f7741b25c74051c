#pragma once

// Three-in-a-row: the player picks a cell and answers five questions for it, and the server says whose it becomes.

#include "screens/game/PantallaPorTurnos.h"

namespace kwizendor {

class PantallaTresRaya : public PantallaPorTurnos {
public:
    static Escena createScene(Ref<DatosPartida> partida);
    static Escena createScene(const std::string& idPartida);

    PantallaTresRaya() : PantallaPorTurnos("PantallaTresRaya", Constantes::ACCION_INFO_PARTIDA_3R) {}

    using PantallaPorTurnos::init;
    bool init(Ref<DatosPartida> partida) {
        engine::log("hace init ");
        return PantallaPorTurnos::init(std::move(partida));
    }

private:
    void dibujarPartida() override;
    /// Cells are numbered from 0, row by row from the top left.
    void ponerPieza(int casilla);
    void elegirCasilla(int casilla);
    void mostrarPreguntasDelCentro();

    bool admiteTeclaAtras() const override { return dejamosPulsarPartida() || abiertaPorId; }
    void onOcultarPregunta() override;
    void onConfirmar() override;
};

} // namespace kwizendor
