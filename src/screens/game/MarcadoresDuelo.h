#pragma once

// The round in progress of a live duel: under each player's name, five markers that fill as the answers come.

#include "ui/Maqueta.h"

#include <array>

namespace kwizendor {

/// The answers given so far in one round, true where right.
struct RespuestasRonda {
    static constexpr std::size_t POR_JUGADOR = 5;

    std::vector<bool> yo;
    std::vector<bool> contrario;

    bool completa() const { return yo.size() == POR_JUGADOR && contrario.size() == POR_JUGADOR; }
};

class MarcadoresDuelo : public Node {
public:
    explicit MarcadoresDuelo(const std::string& nombreContrincante);

    void poner(const RespuestasRonda& respuestas);

private:
    using Fila = std::array<Ref<Sprite>, RespuestasRonda::POR_JUGADOR>;

    static void marcar(const Fila& fila, const std::vector<bool>& respuestas);

    Fila mios_;
    Fila suyos_;
};

} // namespace kwizendor
