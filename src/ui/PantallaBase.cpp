#include "ui/PantallaBase.h"

#include "engine/Log.h"
#include "realtime/ObjPhoton.h"
#include "ui/Maqueta.h"
#include "ui/Notificacion.h"

namespace kwizendor {

PantallaBase::PantallaBase() {
    setSize(TAMANO_DISENO);
    startTimer("tick", 0.01s, tick);
}

bool PantallaBase::init() {
    setTag(TAG_PANTALLA);
    return true;
}

void PantallaBase::tick() {
    if (auto* conexion = ObjPhoton::getInstance())
        conexion->listener->service();
}

void PantallaBase::mirarNotificacion(Node& escena) {
    escenaNotificacion = escena;
    engine::log("PantallaBase::mirarNotificacion");
    pedirNotificacion(*this, "PantallaBaseSelectors", [this](const auto& valor) { recibirNotificacion(valor); });
}

void PantallaBase::recibirNotificacion(const engine::Value& notificacion) {
    engine::log("PantallaBase::recibirNotificacion");
    if (notificacion.isMap())
        seguirNotificacion(notificacion);
    else if (const Node* escena = escenaNotificacion.get())
        engine::log("Mira si hay que ir a la principal {}", escena->tag());
}

} // namespace kwizendor
