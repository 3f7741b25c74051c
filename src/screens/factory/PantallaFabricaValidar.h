/*
 * Keeps one question at a time in preguntaActual, which the sheet, the author's label and the
 * requests are all filled from. The language and category are fixed by init and serve both as the
 * key of the local store and as the terms of the request for more.
 */
#pragma once

// The player answers other players' suggestions one by one, and rates each or reports its defects.

#include "screens/factory/HojaPregunta.h"
#include "screens/factory/PanelValoracion.h"
#include "ui/Alertas.h"

namespace kwizendor {

class GrupoPreguntas;
class PreguntaError;

class PantallaFabricaValidar : public Alertas {
public:
    static Escena createScene(const std::string& idioma, int categoria);
    bool init(const std::string& idiomaElegido, int categoriaElegida);

protected:
    bool admiteToques() const override;
    void onCancel() override;

private:
    void buscarPreguntasValidar();
    void recibirGrupoPreguntas(const GrupoPreguntas& grupo);
    void avisarSinPreguntas();
    /// False when the queue has none.
    bool mostrarSiguientePregunta();
    void mostrarPregunta(Pregunta pregunta);

    void miRespuestaTocada(int respuesta);
    void preguntaContestada();
    void ponerPuedoResponder(engine::Seconds espera);

    void valorar(const char* accion);
    void informarError(int tipoErrorPregunta) const;
    void continuar();
    PreguntaError peticionSobrePregunta(const char* accion) const;

    std::string idioma;
    int categoria = 0;
    int numReenvios_ = 0;
    // Cleared on an answer and while the next question is sought, then set again only by
    // ponerPuedoResponder.
    bool puedoResponder = true;
    // Stays in place while the panel is open, since ratings and reports take their question id
    // from it.
    Pregunta preguntaActual;

    Ref<HojaPregunta> hoja_;
    Ref<PanelValoracion> panel_;
    Ref<Label> etiquetaAutor_;
};

} // namespace kwizendor
