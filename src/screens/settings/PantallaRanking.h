#pragma once

// One of the server's rankings as a list, under the player's own position where the ranking has one.

#include "screens/settings/ModosRanking.h"
#include "ui/Alertas.h"

namespace kwizendor {

class DatosRanking;

class PantallaRanking : public Alertas {
public:
    static Escena createScene(ModoRanking modo);
    bool init(ModoRanking modo);

private:
    void recibirRanking(const DatosRanking& respuesta);
    void ponerPosicion(const DatosRanking& respuesta);

    DatosModoRanking ranking_ = MODOS_RANKING[0];
};

} // namespace kwizendor
