#pragma once

// Brings the two players of a finished live duel together again, in a room named after that duel. Whoever asks first
// creates it, and is the new duel's master.

#include "screens/game/ArranqueDuelo.h"

namespace kwizendor {

class RevanchaDuelo : public ArranqueDuelo {
public:
    using ArranqueDuelo::ArranqueDuelo;

    void pedir(const PartidaDueloReal& terminado);

private:
    /// A rival who drops out of the room is not waited for.
    void onDesconectado() override;
    void buscarSala();
    void crearSala() const;
    void onEsperando();

    std::string sala_;
    int modo_ = 0;
    std::string idioma_;
    /// The only player whom the room seats besides its creator.
    std::string rival_;
};

} // namespace kwizendor
