#pragma once

// Signs an existing account in with its user name and password.

#include "engine/TextField.h"
#include "ui/Alertas.h"

namespace kwizendor {

class Usuario;

class PantallaLogin : public Alertas {
public:
    static Escena createScene();
    bool init();

private:
    engine::TextField& ponerCampo(std::string_view rotulo, std::string_view pista, float y, int longitud, int tipo);
    void entrar();
    void recibirLogin(const Usuario& usuario);
    void avisar(std::string_view texto);
    void mostrarCampos(bool visibles);
    void onCancel() override { mostrarCampos(true); }

    Ref<engine::TextField> campoUsuario_;
    Ref<engine::TextField> campoClave_;
};

} // namespace kwizendor
