#include "ui/PantallaFormulario.h"

namespace kwizendor {

engine::TextField& PantallaFormulario::ponerCampo(const Campo& campo) {
    const int longitud = campo.tipo == Utilidades::CAMPO_TEXTO ? Campo::LONGITUD_NOMBRE : Campo::LONGITUD_NORMAL;
    engine::TextField& nuevo = add(Utilidades::campoInput(Utilidades::obtenerCadenaIdioma(campo.pista), campo.centro,
                                                          campo.tamano, longitud, campo.tipo));
    campos_.emplace_back(nuevo);
    return nuevo;
}

Sprite& PantallaFormulario::ponerEnviar(const Boton& boton, const Accion& enviar) {
    Sprite& sprite = ponerBoton(*this, boton);
    tocarBt(sprite, enviar);
    return sprite;
}

std::string PantallaFormulario::leer(const Ref<engine::TextField>& campo) {
    std::string texto = campo->text();
    return Utilidades::trim(texto);
}

void PantallaFormulario::avisar(std::string_view texto) {
    mostrarCampos(false);
    mostrarAlerta(texto);
}

Envio PantallaFormulario::conAviso(Envio envio) {
    envio.alRendirse = [this](const ErrorPeticion& error) { avisar(error.what()); };
    return envio;
}

void PantallaFormulario::mostrarCampos(bool visibles) {
    for (const auto& campo : campos_)
        campo->setVisible(visibles);
}

} // namespace kwizendor
