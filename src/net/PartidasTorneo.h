#pragma once

// One match of a tournament's bracket.

#include "net/BaseBean.h"
#include "net/BeanDatosPartida.h"

namespace kwizendor {

class PartidasTorneo : public BaseBean {
public:
    std::string getIdPartida() const { return getTexto("idPartida"); }
    int getRonda() const { return getInt("ronda"); }
    int getIdJugador1() const { return getInt("idJugador1"); }
    int getIdJugador2() const { return getInt("idJugador2"); }
    int getEstrellas1() const { return getInt("estrellas1"); }
    int getEstrellas2() const { return getInt("estrellas2"); }
    /// Below 1 while undecided.
    int getGanador() const { return getInt("ganador"); }
    /// 1 when the match ended by surrender.
    int getRendido() const { return getInt("rendido"); }
    /// The match's game object; an empty one when absent.
    BeanDatosPartida getJSONPartida() const { return copiar<BeanDatosPartida>(miembro("datosPartida")); }
};

} // namespace kwizendor
