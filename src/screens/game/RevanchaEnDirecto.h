#pragma once

// The live rematch of a duel that was played live, offered on the turn-based screen. While it waits in its room, a
// rival whose link drops and this device's own lost link are waited for as in a live duel, and then given up.

#include "screens/game/ArranqueDuelo.h"

namespace kwizendor {

class RevanchaEnDirecto : public ArranqueDuelo {
public:
    /// Whose link stayed lost: the rival's, whose room is then left, or this device's.
    enum class Perdida { DelRival, Propia };
    /// Tells the player, and sets what the alert's OK leads to.
    using AlPerder = std::function<void(Perdida)>;

    RevanchaEnDirecto(Alertas& pantalla, AlPerder alPerder) : ArranqueDuelo(pantalla), alPerder_(std::move(alPerder)) {}

private:
    void onDesconectado() override;
    void onPerdidoConexion() override;
    void onRejoin(bool haVuelto);
    void timeout();
    void timeoutReconectar();
    void onSalaRecuperada();
    void pararEsperas();
    /// Between the room and its end.
    bool enEspera() const;

    AlPerder alPerder_;
    bool conexionPerdida_ = false;
    bool yoSinConexion_ = false;
};

} // namespace kwizendor
