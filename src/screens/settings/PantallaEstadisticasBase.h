#pragma once

// What the two screens of a player's figures share: whose they are, the way back, and what a failed request does.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaEstadisticasBase : public Alertas {
protected:
    /// To the list of friends from a friend's figures, and else to the chooser.
    void volver() const;
    /// Asks once, and shows the same message for every failure.
    Envio sinReenvio();

    /// The figures are another player's, and cannot be shared.
    bool esAmigo = false;
};

} // namespace kwizendor
