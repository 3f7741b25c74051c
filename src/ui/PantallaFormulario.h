#pragma once

// The base of the screens on which the player fills in an account's details. Its fields are hidden while one of its
// alerts is shown.

#include "engine/TextField.h"
#include "ui/Alertas.h"

namespace kwizendor {

struct Campo {
    /// In characters.
    static constexpr int LONGITUD_NOMBRE = 13;
    static constexpr int LONGITUD_NORMAL = 50;

    /// The placeholder: a text key or a finished text.
    std::string_view pista;
    Punto centro;
    Caja tamano;
    /// One of `Utilidades::CAMPO_*`. A plain field holds a user name, and is that much shorter.
    int tipo = Utilidades::CAMPO_TEXTO;
};

class PantallaFormulario : public Alertas {
protected:
    /// A shorter user name is refused on the device.
    static constexpr std::size_t BYTES_MINIMOS_NOMBRE = 3;

    engine::TextField& ponerCampo(const Campo& campo);
    /// The button that sends the fields placed before it.
    Sprite& ponerEnviar(const Boton& boton, const Accion& enviar);
    /// Without the blanks at its ends.
    static std::string leer(const Ref<engine::TextField>& campo);

    /// Shows a message in place of the fields.
    void avisar(std::string_view texto);
    /// Makes the request's last failure such a message.
    Envio conAviso(Envio envio = {});

    void onCancel() override { mostrarCampos(true); }

private:
    void mostrarCampos(bool visibles);

    std::vector<Ref<engine::TextField>> campos_;
};

} // namespace kwizendor
