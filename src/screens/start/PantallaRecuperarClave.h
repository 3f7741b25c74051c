#pragma once

// Asks the server to help with a forgotten password, by way of the account's e-mail address.

#include "screens/start/PantallaAcceso.h"

namespace kwizendor {

class PantallaRecuperarClave : public PantallaAcceso {
public:
    static Escena createScene();
    /// The form carries no screen tag and leaves the back key alone.
    bool init();

private:
    void recuperar();

    Ref<engine::TextField> campoUsuario_;
    Ref<engine::TextField> campoCorreo_;
};

} // namespace kwizendor
