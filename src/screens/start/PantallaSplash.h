#pragma once

// The first scene: the splash picture for half a second, and then wherever the player belongs.

#include "engine/Value.h"
#include "ui/Navegacion.h"

namespace kwizendor {

class PantallaSplash : public engine::Node {
public:
    static Escena scene();
    ~PantallaSplash() override;
    bool init();

private:
    void salir();
    static void recibirNotificacion(const engine::Value& notificacion);
};

} // namespace kwizendor
