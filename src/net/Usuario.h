/*
 * Reads the user lists of three answers into `Amigo` values, all through the one reader
 * `leerAmigo`.
 */
#pragma once

// The requests about accounts, friends and enemies, and the answers that list users.

#include "core/Amigo.h"
#include "net/BaseBean.h"

namespace kwizendor {

class Usuario : public BaseBean {
public:
    /// The answer to "listar_amigos".
    int countListaAmigosEncontrados() const { return miembro("listaAmigosEncontrados").cuantos(); }
    // An index that the list lacks gives an `Amigo` with identifier 0 and an empty name, not an
    // error.
    Amigo getListaAmigosEncontrados(int i) const { return leerAmigo(miembro("listaAmigosEncontrados")[i]); }
    // Elements that are not objects are dropped, so this list can be shorter than the count, and
    // its positions can differ from those of the indexed getter.
    std::vector<Amigo> getListaAmigosEncontrados() const {
        return miembro("listaAmigosEncontrados").objetos(leerAmigo);
    }

    /// The answer to "buscar_posibles_amigos".
    int countListaUsuariosEncontrados() const { return miembro("listaUsuariosEncontrados").cuantos(); }
    Amigo getListaUsuariosEncontrados(int i) const { return leerAmigo(miembro("listaUsuariosEncontrados")[i]); }
    std::vector<Amigo> getListaUsuariosEncontrados() const {
        return miembro("listaUsuariosEncontrados").objetos(leerAmigo);
    }

    /// The answer to "listar_enemigos".
    int countListaEnemigosEncontrados() const { return miembro("listaEnemigosEncontrados").cuantos(); }
    Amigo getListaEnemigosEncontrados(int i) const { return leerAmigo(miembro("listaEnemigosEncontrados")[i]); }
    std::vector<Amigo> getListaEnemigosEncontrados() const {
        return miembro("listaEnemigosEncontrados").objetos(leerAmigo);
    }

private:
    // The identifier is read only from text: "57" gives 57, but a JSON integer 57 gives 0.
    static Amigo leerAmigo(ValorJson objeto) { return {objeto["idUsuario"].textoNumerico(), objeto["nombre"].texto()}; }
};

} // namespace kwizendor
