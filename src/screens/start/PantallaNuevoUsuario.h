#pragma once

// Creates an account from a user name, a password typed twice and an optional e-mail address, and signs it in.

#include "screens/start/PantallaAcceso.h"

namespace kwizendor {

class PantallaNuevoUsuario : public PantallaAcceso {
public:
    static Escena createScene();
    bool init();

private:
    /// The text key of the first thing wrong with the fields; empty when there is none.
    std::string_view buscarError() const;
    void crearUsuario();

    Ref<engine::TextField> campoUsuario_;
    Ref<engine::TextField> campoClave_;
    Ref<engine::TextField> campoRepetir_;
    Ref<engine::TextField> campoCorreo_;
};

} // namespace kwizendor
