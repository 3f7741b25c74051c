#pragma once

// The game's introduction, as pictures to page through: a short one at the first start, and a complete one from the
// settings. Reaching the last page leaves it.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaTutoriales : public Alertas {
public:
    static Escena createScene(bool completo);
    /// The tutorial carries no screen tag.
    bool init(bool completo);
};

} // namespace kwizendor
