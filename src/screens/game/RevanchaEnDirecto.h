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
    /// This device is back in its room: what the OK of an earlier alert led to is forgotten.
    using AlVolver = std::function<void()>;

    RevanchaEnDirecto(Alertas& pantalla, AlPerder alPerder, AlVolver alVolver)
        : ArranqueDuelo(pantalla), alPerder_(std::move(alPerder)), alVolver_(std::move(alVolver)) {}

private:
    void onDesconectado() override;
    void onPerdidoConexion() override;
    void onRejoin(bool haVuelto);
    void timeout();
    void timeoutReconectar();
    /// The callbacks that follow the room while either link is down.
    void seguirLaSala();
    void onSalaRecuperada();
    /// The rejoin found this device `sola` in the room, or waiting to be let in. After its own lost link it gives
    /// up; else a room left alone is left, and the rejoin is tried again.
    void onSalaSinRival(bool sola);
    void pararEsperas();
    /// Between the room and its end.
    bool enEspera() const;

    AlPerder alPerder_;
    AlVolver alVolver_;
    bool conexionPerdida_ = false;
    bool yoSinConexion_ = false;
};

} // namespace kwizendor
