#pragma once

// The request and the answer of a ranking. Its lists run parallel: element i of each belongs to row i.

#include "net/BaseBean.h"

namespace kwizendor {

class DatosRanking : public BaseBean {
public:
    int getPosicionUsuario() const { return getInt("posicionUsuario"); }
    int getTotalUsu() const { return getInt("totalUsu"); }

    int countListaNombres() const { return miembro("listaNombres").cuantos(); }
    std::string getListaNombres(int i) const { return miembro("listaNombres")[i].texto(); }
    std::string getListaNumPartidasGanadas(int i) const {
        const ValorJson ganadas = miembro("listaNumPartidasGanadas")[i];
        return ganadas.esNumero() ? std::to_string(ganadas.numero()) : ganadas.texto();
    }

    /// In the ranking of games against friends: who won the row's games, and how many.
    std::string getListaIdGanador(int i) const { return miembro("listaIdGanador")[i].texto(); }
    std::string getListaNumGanadas(int i) const { return miembro("listaNumGanadas")[i].texto(); }
};

} // namespace kwizendor
