#pragma once

// The player of this device, as the local store knows them.

#include <string>

namespace kwizendor {

class Jugador {
public:
    static int id();
    static std::string nombre();
    /// Empty while no social-network account is linked.
    static std::string idFB();
    static bool haEntrado() { return id() >= 1; }

    /// The pool of wildcards collected outside a game. One that is absent or negative is stored as 0.
    static int comodines();
    /// A negative `cuantos` takes them from the pool.
    static void sumarComodines(int cuantos);

    /// Writes the settings of a first run, unless they are there. True when it wrote them.
    static bool ponerValoresIniciales();
};

/// A request of the player's for that action, for the sender to add its members to.
template <class Bean>
Bean nuevaPeticion(const char* accion) {
    Bean peticion;
    peticion.setIdUsuario(Jugador::id());
    peticion.setAccion(accion);
    return peticion;
}

} // namespace kwizendor
