#pragma once

// The hub of the settings: the account, the preferences, the tutorial, and logging out.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaAjustes : public Alertas {
public:
    static Escena createScene();
    bool init();

protected:
    void onConfirmar() override;

private:
    /// Asks a guest first.
    void pedirSalida();
};

} // namespace kwizendor
