#pragma once

// One participant of a tournament.

#include "net/BaseBean.h"

namespace kwizendor {

class ParticipantesTorneo : public BaseBean {
public:
    /// 0 when absent, never the signed-in player's.
    int getIdUsuario() const { return getInt("idUsuario"); }
    std::string getNombre() const { return getTexto("nombre"); }
    int getEstado() const { return getInt("estado"); }
    int getPosicion() const { return getInt("posicion"); }
};

} // namespace kwizendor
