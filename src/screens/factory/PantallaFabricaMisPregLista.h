#pragma once

// One list of the player's own questions. A row opens its question: to be read or, if it was rejected, corrected.

#include "engine/ListView.h"
#include "screens/factory/EditorPregunta.h"

namespace kwizendor {

class GrupoPreguntas;

enum TipoMisPreguntas { MIS_PREGUNTAS_APROBADAS = 1, MIS_PREGUNTAS_EN_CALIFICACION = 2, MIS_PREGUNTAS_RECHAZADAS = 3 };

class PantallaFabricaMisPregLista : public Alertas {
public:
    static Escena createScene(TipoMisPreguntas tipo);
    bool init(TipoMisPreguntas tipo);

protected:
    void onCancel() override;

private:
    void recibirMisPreguntas(const GrupoPreguntas& grupo);
    void mostrarSinPreguntas();
    void rellenarListaRechazadas(int error, std::vector<Pregunta> preguntas);
    void ponerFila(const Pregunta& pregunta);

    /// Without a question for a heading.
    void selectedMiPregunta(std::size_t indice, const Pregunta* pregunta);
    void mostrarPreguntaSeleccionada(const Pregunta& pregunta);
    void modificarPreg(const Pregunta& pregunta);
    void cerrarPregunta();
    void quitarEstoyMostrandoPreg() { estoyMostrandoPreg = false; }

    TipoMisPreguntas tipoMisPreguntas = MIS_PREGUNTAS_APROBADAS;
    int numReenviosMisPreg = 0;
    /// From the opening of the view or the editor until a moment after its closing, so that a double tap on the close
    /// button does not reach the back button under it.
    bool estoyMostrandoPreg = false;

    Ref<engine::ListView> lista_;
    // At most one is open.
    Ref<Node> capaPreguntaSeleccionada;
    Ref<EditorPregunta> capaModificarPreg;
};

} // namespace kwizendor
