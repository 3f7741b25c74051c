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
    bool esAleatoria() const;
    void buscarSala(const std::string& idioma);
    /// The automatic opponent comes in 5 to 14 s, unless a player joins first.
    void armarRivalAutomatico();
    void crearPartidaAuto(const std::string& idioma);
    void onDesconectado() override;
    /// The wait goes on, and so does a search's way to the automatic opponent. The player is told from the 21st
    /// failure on.
    void fallarPreguntas(const ErrorPeticion& error) override;
    /// Failures of the questions, the automatic opponent's among them, pass without a word up to the 20th.
    void contarFallo(const ErrorPeticion& error);

    std::string idioma_;
    int numReenviosAmigos_ = 0;
};

} // namespace kwizendor
