#pragma once

// Holds the one real-time connection of the process, from the first screen that needs it on.

#include "realtime/LoadBalancingListener.h"

namespace kwizendor {

class ObjPhoton {
public:
    /// Where the relay listens. It applies to a connection created afterwards.
    static void configurar(std::string host, std::uint16_t puerto);

    /// Creates the listener and its client unless they exist; never null. It does not connect.
    static ObjPhoton* asegurarSesion();
    /// Ignored when the instance exists.
    static void init(std::unique_ptr<LoadBalancingListener> listener);
    /// Null until the connection is created.
    static ObjPhoton* getInstance() { return instancia.get(); }
    /// Drops the connection without a callback, as the end of the process would. Not from within a callback.
    static void cerrarSesion();

    explicit ObjPhoton(std::unique_ptr<LoadBalancingListener> unico) : listener(std::move(unico)) {}

    const std::unique_ptr<LoadBalancingListener> listener;

private:
    static std::unique_ptr<ObjPhoton> instancia;
};

/// The listener of the connection, which is created if need be.
inline LoadBalancingListener& tiempoReal() {
    return *ObjPhoton::asegurarSesion()->listener;
}

} // namespace kwizendor
