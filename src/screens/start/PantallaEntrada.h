#pragma once

// The first screen of a device without a signed-in player: the choice of theme, and the four ways in.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaEntrada : public Alertas {
public:
    static Escena createScene();
    bool init();

protected:
    /// The backdrops of the popups and of the loading overlay keep touches from the rows; nothing else holds them.
    bool admiteToques() const override { return true; }

private:
    void ponerTemas(const NodosMarco& marco);
    void pedirLocale();
    void entrarComoInvitado();
    void entrarConRedSocial();
};

} // namespace kwizendor
