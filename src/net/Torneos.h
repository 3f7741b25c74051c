#pragma once

// The player's tournaments, in the four lists of the main screen.

#include "net/BaseBean.h"
#include "net/Torneo.h"

namespace kwizendor {

class Torneos : public BaseBean {
public:
    /// Still waiting for participants.
    int countTorneosEsperando() const { return miembro("torneosEsperando").cuantos(); }
    std::optional<Torneo> getTorneosEsperando(int i) const { return uno("torneosEsperando", i); }
    std::vector<Torneo> getTorneosEsperando() const { return todos("torneosEsperando"); }

    /// The player has a match to play.
    int countTorneosMeToca() const { return miembro("torneosMeToca").cuantos(); }
    std::optional<Torneo> getTorneosMeToca(int i) const { return uno("torneosMeToca", i); }
    std::vector<Torneo> getTorneosMeToca() const { return todos("torneosMeToca"); }

    /// Waiting for other players, or the player has been knocked out.
    int countTorneosLeToca() const { return miembro("torneosLeToca").cuantos(); }
    std::optional<Torneo> getTorneosLeToca(int i) const { return uno("torneosLeToca", i); }
    std::vector<Torneo> getTorneosLeToca() const { return todos("torneosLeToca"); }

    /// Finished.
    int countTorneosTerminados() const { return miembro("torneosTerminados").cuantos(); }
    std::optional<Torneo> getTorneosTerminados(int i) const { return uno("torneosTerminados", i); }
    std::vector<Torneo> getTorneosTerminados() const { return todos("torneosTerminados"); }

private:
    std::optional<Torneo> uno(std::string_view lista, int i) const { return copiarSiExiste<Torneo>(miembro(lista)[i]); }
    std::vector<Torneo> todos(std::string_view lista) const { return miembro(lista).objetos(copiar<Torneo>); }
};

} // namespace kwizendor
