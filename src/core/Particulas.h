#pragma once

// The game's two particle effects. Both start at the centre of the screen.

#include "engine/ParticleEmitter.h"

namespace kwizendor {

class Particulas : public engine::ParticleEmitter {
public:
    explicit Particulas(Options opciones);

    /// One burst in every direction.
    static engine::Ref<Particulas> createExplosion();
    /// A glowing swirl that goes on until it is given a duration.
    static engine::Ref<Particulas> createFlower();

private:
    static Options initExplosion();
    static Options initFlower();
};

} // namespace kwizendor
