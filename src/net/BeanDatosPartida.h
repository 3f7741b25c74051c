/*
 * Names the members of the message about one game and fixes how each is read. Single values use
 * the readings of `BaseBean` and `ValorJson`, and lists go through the shared readers, chosen by
 * whether they run by opponent or by round. `getDatosPartida` gathers nearly all of them into one
 * object.
 */
#pragma once

// The request that loads one game, and the game object that answers it.

#include "core/DatosPartida.h"
#include "engine/Ref.h"
#include "net/BaseBean.h"
#include "net/Lectores.h"

namespace kwizendor {

class BeanDatosPartida : public BaseBean {
public:
    /// The game as its screen keeps it.
    engine::Ref<DatosPartida> getDatosPartida() const;

    int getIdTorneo() const { return getInt("idTorneo"); }
    // The name is under "jugador2"; the identifier of that player is a separate member,
    // "idJugador2".
    std::string getNombreContrincante() const { return getTexto("jugador2"); }
    std::string getIdioma() const { return getTexto("idioma"); }
    std::string getPartidaMultiple() const { return getTexto("partidaMultiple"); }
    std::string getIdReto() const { return getTexto("idReto"); }
    // Not copied by `getDatosPartida`, so it has to be read from the bean itself.
    std::string getOrdenPublicidad() const { return getTexto("ordenPublicidad"); }
    // Read with `numero()`, unlike the integers that go through `getInt`.
    int getComodin1() const { return miembro("comodin1").numero(); }
    int getComodin2() const { return miembro("comodin2").numero(); }
    int getComodin3() const { return miembro("comodin3").numero(); }
    int getMostrarPopComodines() const { return miembro("mostrarPopComodines").numero(); }

    Estrellas getEstrellitas() const;
    Estrellas getEstrellitasOtro() const { return leerEstrellas(miembro("estrellitas_otro")); }
    std::vector<Estrellas> getEstrellitasMulti() const { return leerEstrellasMulti(miembro("estrellitas_multi")); }
    /// Empty unless the game says whether it has several opponents.
    std::vector<std::string> getJugadores() const;
    // "contrarios" and "casillas" share one reader, as both run by opponent.
    std::vector<int> getIdsContrarios() const { return leerPorContrario(miembro("contrarios")); }
    std::vector<int> getCasillas() const { return leerPorContrario(miembro("casillas")); }
    std::vector<int> getPuntos1() const { return leerPorRonda(miembro("puntos1")); }
    std::vector<int> getPuntos2() const { return leerPorRonda(miembro("puntos2")); }
    std::vector<int> getCategoriasDuelo() const { return leerPorRonda(miembro("categoriasDuelo")); }
    std::vector<Casilla3R> getCasillas3R() const;
};

} // namespace kwizendor
