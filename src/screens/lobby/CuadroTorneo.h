#pragma once

// A tournament's bracket: a full-screen page for each round and then the podium, opened at the latest of them.

#include "engine/PageView.h"
#include "screens/lobby/ResultadoTorneo.h"

namespace kwizendor {

class CuadroTorneo : public engine::PageView {
public:
    CuadroTorneo(const Torneo& torneo, Fase primera);

private:
    Node& ponerPagina(std::string_view fondo, std::string titulo, int tamanoTitulo);
    void ponerFase(const Torneo& torneo, Fase fase);
    void ponerPodio(const Torneo& torneo);
};

} // namespace kwizendor
