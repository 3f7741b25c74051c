#pragma once

// The game's introduction, as pictures to page through: a short one at the first start, and a complete one from the
// settings. Reaching the last page leaves it.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaTutoriales : public Alertas {
public:
    /// The short one leaves out the pages that only the complete one has.
    enum class Version { Corta, Completa };

    static Escena createScene(Version version);
    /// The tutorial carries no screen tag.
    bool init(Version version);
};

} // namespace kwizendor
