#pragma once

// How often a player came first, second and third in the tournaments of each size.

#include "screens/settings/PantallaEstadisticasBase.h"

namespace kwizendor {

class EstadisTorneo;

class PantallaAjustesEstadisticasTorneos : public PantallaEstadisticasBase {
public:
    /// The placings are those of every language, whatever `idioma` holds.
    static Escena createScene(std::string_view idioma, int idUsuario);
    bool init(int idUsuario);

protected:
    void onCancel() override;

private:
    void recibirEstadis(const EstadisTorneo& estadis);
};

} // namespace kwizendor
