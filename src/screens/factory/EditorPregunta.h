#pragma once

// The overlay on which the author corrects a rejected question, its category included.

#include "screens/factory/BarraCategoria.h"
#include "screens/factory/FormularioPregunta.h"
#include "ui/Velo.h"

namespace kwizendor {

class EditorPregunta : public Velo {
public:
    struct Acciones {
        Accion cerrar;
        /// Gets the text of the request that updates the question.
        std::function<void(std::string)> enviar;
    };

    EditorPregunta(Alertas& pantalla, const Pregunta& pregunta, const Acciones& acciones);

    void mostrarCampos() { formulario_->mostrarCampos(true); }

private:
    void elegirCategoria(int categoria);
    /// Dims every icon but the chosen category's.
    void ocultarTodasCat();
    std::string peticionActualizar() const;

    int idPreguntaEditada;
    int categoriaSelec;
    Ref<FormularioPregunta> formulario_;
    Ref<BarraCategoria> barra_;
    std::array<Ref<Sprite>, Constantes::NUM_CATEGORIAS> iconos_;
};

} // namespace kwizendor
