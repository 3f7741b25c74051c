/*
 * Emits, moves and draws short-lived particles from a timer with a fixed step. Each `advance`
 * refreshes the picture, emits what the rate owes, moves every particle and then removes the dead,
 * so `draw` meets only particles whose age is below their life. What changes over time sits in the
 * `Swarm`, while the options are read afresh at each step.
 */
#include "engine/ParticleEmitter.h"

#include "engine/Canvas.h"
#include "engine/Pictures.h"
#include "engine/backend/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

using Shade = ParticleEmitter::Shade;

constexpr Seconds TICK{1.0 / 60};

/// Particles have their own source of chance, so that an effect never changes the course of a game.
class Chance {
public:
    template <class T>
    T draw(const Varying<T>& value) {
        // The spread runs from -1 to 1, so a mean of 2 with a variance of 0.5 gives 1.5 to 2.5.
        // Nothing is clamped here: a variance above the mean can give a negative value.
        return value.mean + value.variance * spread_(generator_);
    }

    Shade draw(const Varying<Shade>& shade) {
        const auto channel = [&](float Shade::*which) {
            // Clamped because `mix` turns channels into bytes, which hold no more than 0 to 255.
            return std::clamp(draw<float>({shade.mean.*which, shade.variance.*which}), 0.0F, 1.0F);
        };
        return {channel(&Shade::red), channel(&Shade::green), channel(&Shade::blue), channel(&Shade::alpha)};
    }

private:
    // Starts from the default seed, so two emitters with equal options draw the same sequence.
    std::minstd_rand generator_;
    std::uniform_real_distribution<float> spread_{-1, 1};
};

Color mix(const Shade& from, const Shade& to, float t) {
    const auto channel = [&](float Shade::*which) {
        // Rounds to the nearest byte: halfway from 0 to 1 is 127.5, which becomes 128.
        return static_cast<std::uint8_t>(std::lround(255 * std::lerp(from.*which, to.*which, t)));
    };
    return {channel(&Shade::red), channel(&Shade::green), channel(&Shade::blue), channel(&Shade::alpha)};
}

} // namespace

struct ParticleEmitter::Particle {
    /// In the space of the emitter's parent.
    Vec2 birthplace;
    // Kept apart from the birthplace because `move` takes the direction of both accelerations from
    // it.
    Vec2 travelled;
    Vec2 velocity;
    float size = 0;
    Shade startColor;
    Shade endColor;
    Seconds life{};
    Seconds age{};
};

struct ParticleEmitter::Swarm {
    std::vector<Particle> particles;
    Chance chance;
    Seconds age{};
    /// The fraction of a particle that is still to be emitted.
    double owed = 0;
    /// Looked up again when the options name another.
    std::string pictureName;
    std::shared_ptr<const Picture> picture;
};

ParticleEmitter::ParticleEmitter(Options options) : options_(std::move(options)), swarm_(std::make_unique<Swarm>()) {
    // A timer, so that stopping the actions that move the emitter leaves its particles flying.
    startTimer("particles", TICK, [this] { advance(TICK); });
}

// Defined here, where `Swarm` is complete, as `unique_ptr` needs for deleting it.
ParticleEmitter::~ParticleEmitter() = default;

std::size_t ParticleEmitter::particleCount() const {
    return swarm_->particles.size();
}

void ParticleEmitter::advance(Seconds elapsed) {
    if (swarm_->pictureName != options_.picture) {
        // The name is stored even if the search fails, so a missing picture is not looked up again
        // at every tick.
        swarm_->pictureName = options_.picture;
        swarm_->picture = pictures().find(options_.picture);
    }

    auto& particles = swarm_->particles;
    // Only the part of the tick that lies within the duration emits: with 0.01 s left of a longer
    // tick, 0.01 s counts. Once the duration is over, or was shortened below the age, the
    // difference is negative and is clamped to zero.
    emit(options_.duration ? std::clamp(*options_.duration - swarm_->age, Seconds::zero(), elapsed) : elapsed);
    swarm_->age += elapsed;
    // Asked before the dead are removed, so that the last particle's disappearance is drawn too.
    if (!particles.empty())
        invalidate();
    for (Particle& particle : particles)
        move(particle, elapsed);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    // Comes last, since leaving the parent may drop the last holder and destroy the emitter.
    if (options_.detachWhenDone && options_.duration && swarm_->age >= *options_.duration && particles.empty())
        detach();
}

void ParticleEmitter::emit(Seconds elapsed) {
    // Keeps the last particle from being lost to rounding.
    constexpr double SLACK = 1e-6;
    Chance& chance = swarm_->chance;
    // The fraction carries over: at a rate of 90 a tick owes 1.5, so the first emits one and keeps
    // 0.5, and the second owes 2 and emits two. At full capacity the loop still counts down, so
    // particles without room are skipped rather than saved up for a later burst.
    for (swarm_->owed += options_.rate * elapsed.count(); swarm_->owed + SLACK >= 1; --swarm_->owed) {
        if (std::ssize(swarm_->particles) >= options_.capacity)
            continue;
        const float angle = chance.draw(options_.angle) * std::numbers::pi_v<float> / 180;
        swarm_->particles.push_back({.birthplace = position(),
                                     .velocity = Vec2{std::cos(angle), std::sin(angle)} * chance.draw(options_.speed),
                                     .size = chance.draw(options_.size),
                                     .startColor = chance.draw(options_.startColor),
                                     .endColor = chance.draw(options_.endColor),
                                     .life = chance.draw(options_.life)});
    }
}

void ParticleEmitter::move(Particle& particle, Seconds elapsed) const {
    const float distance = std::hypot(particle.travelled.x, particle.travelled.y);
    // A particle still at its birthplace has no outward direction; the zero vector avoids a
    // division by zero and leaves it unaccelerated for that step.
    const Vec2 outwards = distance > 0 ? particle.travelled * (1 / distance) : Vec2();
    // The tangent is the outward direction turned a quarter anticlockwise: a travel of (3, 4)
    // gives (0.6, 0.8) outwards and (-0.8, 0.6) around.
    const Vec2 acceleration =
        outwards * options_.radialAcceleration + Vec2{-outwards.y, outwards.x} * options_.tangentialAcceleration;
    const auto seconds = static_cast<float>(elapsed.count());
    particle.velocity = particle.velocity + acceleration * seconds;
    particle.travelled = particle.travelled + particle.velocity * seconds;
    particle.age += elapsed;
}

void ParticleEmitter::draw(Canvas& canvas, const Transform& toScreen) const {
    if (!swarm_->picture)
        return;
    const auto blend = options_.additive ? Canvas::Blend::Add : Canvas::Blend::Over;
    for (const Particle& particle : swarm_->particles) {
        // Cancels the emitter's own movement: born at x = 100 and drawn with the emitter at 130,
        // an unmoved particle has its centre at -30.
        const Vec2 centre = particle.birthplace - position() + particle.travelled;
        const Rect area = swarm_->picture->contentIn(
            toScreen.apply(Rect{centre, {}}.grown(Vec2{particle.size, particle.size} * 0.5F)));
        if (area.overlaps(canvas.visibleArea()))
            canvas.stamp(swarm_->picture->render({canvas.pixelSize(area.size)}), area.centre(),
                         mix(particle.startColor, particle.endColor, static_cast<float>(particle.age / particle.life)),
                         blend);
    }
}

} // namespace engine
