#pragma once

// Signs an existing account in with its user name and password.

#include "screens/start/PantallaAcceso.h"

namespace kwizendor {

class PantallaLogin : public PantallaAcceso {
public:
    static Escena createScene();
    bool init();

private:
    void entrar();

    Ref<engine::TextField> campoUsuario_;
    Ref<engine::TextField> campoClave_;
};

} // namespace kwizendor
