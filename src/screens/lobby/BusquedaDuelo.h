#pragma once

// Looks for anyone who wants a live duel in the same language: it joins their room, or waits in one of its own. When
// nobody turns up in time, the duel is played against an automatic opponent.

#include "screens/game/ArranqueDuelo.h"

namespace kwizendor {

class BusquedaDuelo : public ArranqueDuelo {
public:
    using ArranqueDuelo::ArranqueDuelo;

    void buscar(const std::string& idioma);

private:
    void buscarSala(const std::string& idioma);
    void crearPartidaAuto(const std::string& idioma);
};

} // namespace kwizendor
