/*
 * Settings and connection are function-local and class statics, so one of each exists in the
 * process and callers share them through the static functions.
 */
#include "realtime/ObjPhoton.h"

namespace kwizendor {
namespace {

rooms::Settings& ajustes() {
    static rooms::Settings ajustes{.host = "127.0.0.1", .appId = KWIZENDOR_APP_ID, .appVersion = "1.0"};
    return ajustes;
}

} // namespace

std::unique_ptr<ObjPhoton> ObjPhoton::instancia;

void ObjPhoton::configurar(std::string host, std::uint16_t puerto) {
    ajustes().host = std::move(host);
    ajustes().port = puerto;
}

ObjPhoton* ObjPhoton::asegurarSesion() {
    if (!instancia) {
        auto listener = std::make_unique<LoadBalancingListener>();
        // The client takes a reference to the listener, so the listener comes first. Moving the
        // `unique_ptr` afterwards leaves the object at its address.
        listener->init(std::make_unique<rooms::Client>(*listener, ajustes()));
        init(std::move(listener));
    }
    return getInstance();
}

void ObjPhoton::init(std::unique_ptr<LoadBalancingListener> listener) {
    if (!instancia)
        instancia = std::make_unique<ObjPhoton>(std::move(listener));
}

void ObjPhoton::cerrarSesion() {
    instancia.reset();
}

} // namespace kwizendor
