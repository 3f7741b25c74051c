#pragma once

// The base of the screens: it keeps the real-time connection serviced, carries the tag by which the running screen is
// found, and follows push notifications when the game returns to the foreground.

#include "engine/Node.h"
#include "engine/Value.h"

namespace kwizendor {

class PantallaBase : public engine::Node {
public:
    static constexpr int TAG_PANTALLA = -5555;

    PantallaBase();

    /// Sets the tag. A screen without it gives way to the main screen on return from the background.
    bool init();

    /// Asks for a pending notification, and opens what it names.
    virtual void mirarNotificacion(engine::Node& escena);

protected:
    virtual void recibirNotificacion(const engine::Value& notificacion);

private:
    static void tick();

    engine::Weak<engine::Node> escenaNotificacion;
};

} // namespace kwizendor
