#pragma once

// One page of the main screen's games: the four lists, laid end to end, are cut every twenty games.

#include "net/Partidas.h"

namespace kwizendor {

class Pagina {
public:
    static constexpr int PARTIDAS_POR_PAGINA = 20;

    /// Pages count from 0.
    Pagina(const Partidas& partidas, int indice);

    /// The part of that list that is on this page.
    const std::vector<DatosListaJugadas>& jugadas(Partidas::Lista lista) const {
        return jugadas_.at(static_cast<std::size_t>(lista));
    }
    /// How many games of that list come before this page.
    int desde(Partidas::Lista lista) const { return desdeListas_.at(static_cast<std::size_t>(lista)); }
    bool hayAnterior() const { return desde_ > 0; }
    bool haySiguiente() const { return desde_ + PARTIDAS_POR_PAGINA < total_; }
    /// The opponents in this page's unfinished games, each preceded by "#".
    std::string nombresDeContrarios() const;

private:
    std::array<std::vector<DatosListaJugadas>, Partidas::LISTAS.size()> jugadas_;
    std::array<int, Partidas::LISTAS.size()> desdeListas_{};
    int desde_;
    int total_ = 0;
};

} // namespace kwizendor
