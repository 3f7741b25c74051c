#pragma once

// The duel against the automatic opponent, which looks like a live one. The opponent's presses and answers are drawn
// on this device, against the success rate that the server sends with the duel.

#include "screens/game/PantallaDueloPregDirecto.h"

namespace kwizendor {

class PantallaDueloPregAuto : public PantallaDueloPregDirecto {
public:
    static Escena createScene(PartidaDueloReal duelo);
    bool init(PartidaDueloReal duelo);

private:
    void onJugar() override;
    void onRondaAbierta() override { programarRespuesta(1); }
    void onFinPartida() override { programarPublicidad(); }
    void onRevancha() override;

    /// Draws the opponent's answer of that number, from 1, which then leads to the next.
    void programarRespuesta(int numero);
    void recibirPreguntas(const PartidaDueloReal& duelo);
};

} // namespace kwizendor
