#pragma once

// The account: a guest takes a name and a password, and a registered player changes the name, e-mail and password.

#include "ui/PantallaFormulario.h"

namespace kwizendor {

class Usuario;

class PantallaAjustesUsuario : public PantallaFormulario {
public:
    static Escena createScene();
    bool init();

private:
    void ponerInvitado();
    void ponerRegistrado();
    /// The field, with its label to the left. The placeholder is the label's text unless the field has its own.
    engine::TextField& ponerLinea(std::string_view rotulo, Campo campo);
    void ponerClaveNueva(float y);

    void mandarUsuarioServidor();
    void mandarCambioClaveServidor();
    void mandarCambioInvitadoPorUsuarioServidor();
    /// The request that gives the player the name in the name field.
    Usuario peticionDeNombre() const;
    /// Logs the request's failure, and shows it.
    Envio conAvisoAnotado();

    // Those that the layout lacks stay null.
    Ref<engine::TextField> campoNombre;
    Ref<engine::TextField> campoMail;
    Ref<engine::TextField> campoClave;
    Ref<engine::TextField> campoClaveAnterior;
    Ref<engine::TextField> campoClaveNueva;
    Ref<engine::TextField> campoRepetirClave;
};

} // namespace kwizendor
