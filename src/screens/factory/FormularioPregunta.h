#pragma once

// The form on which a question is written or corrected: five mirrored edit boxes and the send button.

#include "screens/factory/CampoEspejo.h"
#include "screens/factory/HojaPregunta.h"
#include "ui/Alertas.h"

namespace kwizendor {

class BaseBean;

class FormularioPregunta : public HojaPregunta {
public:
    struct Opciones {
        /// Of the labels, until an answer is edited.
        int tamanoNominal = 30;
        /// Of the send button's word, which stands at the height of the title whatever the button's.
        int tamanoEnviar = 22;
        float alturaEnviar = 765;
        /// Of the question's edit box.
        Caja cajaPregunta{440, 200};
        bool admiteIguales = false;
        /// Runs when the form has passed its checks. Either way the boxes are hidden by then.
        Accion enviar;
    };

    FormularioPregunta(Alertas& pantalla, Opciones opciones);

    /// Takes the question's texts, and marks its right answer.
    void rellenar(const Pregunta& pregunta);
    /// Adds "pregunta" and "res1" to "res4".
    void escribirEn(BaseBean& peticion) const;
    void mostrarCampos(bool visibles);
    /// On the grid: where the send button's border begins, and whatever stands to its left must end.
    float izquierdaEnviar() const;

private:
    void ponerCampo(Label& espejo, CampoEspejo::Forma forma);
    void enviar();
    /// The text key of the first check that fails; null when all pass.
    const char* buscarFallo() const;

    Alertas& pantalla_;
    Opciones opciones_;
    /// The question, and then its answers.
    std::vector<Ref<CampoEspejo>> campos_;
    /// One of the form's children.
    const Sprite* bordeEnviar_ = nullptr;
};

} // namespace kwizendor
