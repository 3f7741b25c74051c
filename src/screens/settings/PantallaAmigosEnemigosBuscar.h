#pragma once

// Finds users by name, and adds the one that is picked to the player's friends or enemies.

#include "screens/settings/TipoLista.h"
#include "ui/Alertas.h"

namespace kwizendor {

class PantallaAmigosEnemigosBuscar : public Alertas {
public:
    static Escena createScene(int tipo);
    bool init(int tipo);

private:
    void selectedAmigoEnemigo(int idUsuario);
    void volverALaLista() const;

    int tipoLista = TIPO_AMIGOS;
};

} // namespace kwizendor
