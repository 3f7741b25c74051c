#pragma once

// The player's friends or enemies, to delete, to add to, and to look at a friend's statistics. The list is never
// changed in place: a new screen loads it again.

#include "core/Amigo.h"
#include "screens/settings/TipoLista.h"
#include "ui/Alertas.h"

namespace kwizendor {

class Usuario;

class PantallaAmigosEnemigosListado : public Alertas {
public:
    static Escena createScene(int tipo);
    bool init(int tipo);

private:
    bool sonAmigos() const { return tipoLista == TIPO_AMIGOS; }

    void recibirListaAmigosEnemigos(const Usuario& respuesta);
    void ponerUsuario(Node& fila, const Amigo& usuario);
    void borrar(int idUsuario);
    void volverConDelay() const;

    int tipoLista = TIPO_AMIGOS;
};

} // namespace kwizendor
