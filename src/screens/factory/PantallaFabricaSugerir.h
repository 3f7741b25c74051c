#pragma once

// The player writes a new question, with its right answer first, and sends it to be rated.

#include "screens/factory/FormularioPregunta.h"

namespace kwizendor {

class PreguntaError;

class PantallaFabricaSugerir : public Alertas {
public:
    static Escena createScene(const std::string& idioma, int categoria);
    bool init(const std::string& idiomaElegido, int categoriaElegida);

protected:
    void onCancel() override { formulario_->mostrarCampos(true); }

private:
    void vaciarFormulario();
    void sugerirPregunta();
    void recibirSugerirPregunta(const PreguntaError& respuesta);

    std::string idioma;
    int categoria = 0;
    int numReenvios_ = 0;
    Ref<FormularioPregunta> formulario_;
};

} // namespace kwizendor
