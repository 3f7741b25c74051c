#pragma once

// A fountain of small pictures. Particles stay where they were born when the emitter moves.

#include "engine/Node.h"

#include <optional>

namespace engine {

/// A value that is drawn anew for each particle, evenly from `mean` - `variance` to `mean` + `variance`.
template <class T>
struct Varying {
    T mean{};
    T variance{};
};

class ParticleEmitter : public Node {
public:
    /// Each channel runs from 0 to 1.
    struct Shade {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 0;
    };

    struct Options {
        /// A frame or a picture file. Its shape is filled with each particle's colour.
        std::string picture;
        /// The most particles that live at once.
        int capacity = 0;
        /// Particles a second.
        float rate = 0;
        /// How long it emits; for ever when empty.
        std::optional<Seconds> duration;
        Varying<Seconds> life;
        /// Degrees, anticlockwise from the right.
        Varying<float> angle;
        /// Design pixels a second.
        Varying<float> speed;
        /// Away from the particle's birthplace.
        float radialAcceleration = 0;
        /// Anticlockwise around the particle's birthplace.
        float tangentialAcceleration = 0;
        /// The side of a particle, for all its life.
        Varying<float> size;
        Varying<Shade> startColor;
        Varying<Shade> endColor;
        /// Adds the particles' light to what lies behind them.
        bool additive = false;
        /// Leaves its parent once the emission has ended and the last particle has died.
        bool detachWhenDone = false;
    };

    explicit ParticleEmitter(Options options);
    ~ParticleEmitter() override;

    /// A change holds from the next frame on.
    Options& options() { return options_; }
    const Options& options() const { return options_; }
    std::size_t particleCount() const;

protected:
    void draw(Canvas& canvas, const Transform& toScreen) const override;

private:
    struct Particle;
    struct Swarm;

    void advance(Seconds elapsed);
    void emit(Seconds elapsed);
    void move(Particle& particle, Seconds elapsed) const;

    Options options_;
    std::unique_ptr<Swarm> swarm_;
};

} // namespace engine
