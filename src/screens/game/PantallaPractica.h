#pragma once

// Practice: sets of seven questions without an opponent. Nothing about the answers reaches the server.

#include "screens/game/AlertaPregunta.h"

namespace kwizendor {

class PantallaPractica : public AlertaPregunta {
public:
    /// `categoria` is 1 to 7, or 0 for one question of each.
    static Escena createScene(const std::string& idioma, int categoria);
    bool init(const std::string& idioma, int categoria);

private:
    void mostrarPreguntas();
    void empezarSerie(std::vector<Pregunta> serie);

    void onOcultarPregunta() override;
    void onConfirmar() override { mostrarPreguntas(); }
    void onCancel() override { irAPrincipal(); }

    int categoria_ = 0;
};

} // namespace kwizendor
