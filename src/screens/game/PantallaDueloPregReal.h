#pragma once

// The live duel against a player on another device, with whom it shares a room: each press of play and each answer is
// sent as it happens. What becomes of the duel when a link drops is in PantallaDueloPregRealConexion.cpp.

#include "screens/game/PantallaDueloPregDirecto.h"
#include "screens/game/RevanchaDuelo.h"

namespace kwizendor {

class PantallaDueloPregReal : public PantallaDueloPregDirecto {
public:
    static Escena createScene(PartidaDueloReal duelo);
    bool init(PartidaDueloReal duelo);

private:
    void escucharSala();

    // The rounds.
    void onJugar() override;
    /// The opponent has pressed play.
    void empezarPreguntas();
    void onRespuestaPregunta(int restantes, bool acertada) override;
    void onTableroAlDia() override;

    // The end.
    void onFinPartida() override;
    void onRevancha() override { revancha_.pedir(partidaDueloReal); }
    void onCancelPartidaTR() override { revancha_.cancelar(); }
    void abandonar() override;
    void onAbandonadoYo();

    // The opponent's link.
    void onAbandonado();
    void onDesconectado();
    void onRejoin(bool haVuelto);
    void timeout();
    /// Tells the player that the opponent is gone, after reporting the duel if it has come far enough to count.
    void mandarPartidaFin(Pendiente accion, const char* texto, const char* imagen);

    // The own link.
    /// Connects, and then takes the seat in the room last joined.
    void abrirSinConexion();
    void onConectado();
    /// The room to go back to is gone.
    void rendirseSinSala();
    /// What the rejoin of the stored room finds: the rival, or nobody.
    void seguirSalaGuardada();
    void onPerdidoConexion();
    static void conectarRoom();
    void onSalaRecuperada();
    void timeoutReconectar();
    void comprobarContrario();
    void pararEsperas();

    /// The opponent's link is down.
    bool conexionPerdida = false;
    bool yoSinConexion = false;
    /// The opponent pressed play for the next round while this one's last question was still on display.
    bool empezarPendiente_ = false;
    /// The room is being left for the main screen.
    bool saliendo_ = false;
    /// Opened without a link: until it is back in its room or has given up, a lost link is that one, not yet given up.
    bool conectando_ = false;

    RevanchaDuelo revancha_{*this};
    Suscripcion suscripcion_;
};

} // namespace kwizendor
