#pragma once

// The turn-based question duel: four rounds of five questions, which each player answers when it is their turn.

#include "screens/game/PantallaPorTurnos.h"
#include "screens/game/RevanchaEnDirecto.h"

namespace kwizendor {

class PantallaDueloPreg : public PantallaPorTurnos {
public:
    static Escena createScene(Ref<DatosPartida> partida);
    static Escena createScene(const std::string& idPartida);

    PantallaDueloPreg() : PantallaPorTurnos("PantallaDueloPreg", Constantes::ACCION_INFO_PARTIDA_DUELO_PREG) {}

private:
    void dibujarPartida() override;
    void ponerBtJugar();

    bool admiteToques() const override { return dejamosPulsarPartida() && PantallaPorTurnos::admiteToques(); }
    bool admiteTeclaAtras() const override { return dejamosPulsarPartida() || abiertaPorId; }
    void onOcultarPregunta() override;
    void onConfirmar() override;
    void onCancel() override;

    /// The rematch of a duel that was played live is a live one.
    void pedirRevanchaEnDirecto();
    void onCancelPartidaTR() override { arranque_.cancelar(); }
    void perderRevancha(RevanchaEnDirecto::Perdida perdida);

    RevanchaEnDirecto arranque_{*this, [this](RevanchaEnDirecto::Perdida perdida) { perderRevancha(perdida); },
                                [this] { accionPendiente = Pendiente::PARTIDA_TR; }};
};

} // namespace kwizendor
