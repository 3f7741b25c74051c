#pragma once

// The totals of the player or of a friend: answers by category, stars, challenges and games, and the level they make.

#include "screens/settings/PantallaEstadisticasBase.h"

namespace kwizendor {

class PantallaAjustesEstadisticas : public PantallaEstadisticasBase {
public:
    /// The football set has totals of its own; any other `idioma` gives those of all the language sets.
    static Escena createScene(std::string_view idioma, int idUsuario);
    bool init(std::string_view idioma, int idUsuario);

protected:
    void onCancel() override { volver(); }

private:
    void ponerCompartir();
    void recibirEstadis(const EstadisPartidaActual& estadis);
};

} // namespace kwizendor
