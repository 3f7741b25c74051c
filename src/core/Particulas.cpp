#include "core/Particulas.h"

#include "engine/Stage.h"

namespace kwizendor {
namespace {

using namespace std::chrono_literals;

constexpr const char* IMAGEN = "stars.png";
constexpr int TOTAL_PARTICULAS = 700;
constexpr engine::Varying<float> EN_TODAS_DIRECCIONES{90, 360};

} // namespace

Particulas::Particulas(Options opciones) : ParticleEmitter(std::move(opciones)) {
    setPosition(engine::stage().size().centre());
}

engine::Ref<Particulas> Particulas::createExplosion() {
    return engine::make<Particulas>(initExplosion());
}

engine::Ref<Particulas> Particulas::createFlower() {
    return engine::make<Particulas>(initFlower());
}

Particulas::Options Particulas::initExplosion() {
    constexpr engine::Seconds DURACION = 0.1s;
    return {
        .picture = IMAGEN,
        .capacity = TOTAL_PARTICULAS,
        .rate = static_cast<float>(TOTAL_PARTICULAS / DURACION.count()),
        .duration = DURACION,
        .life = {5s, 2s},
        .angle = EN_TODAS_DIRECCIONES,
        .speed = {700, 400},
        .size = {15, 10},
        .startColor = {{0.7F, 0.1F, 0.2F, 1}, {0.5F, 0.5F, 0.5F, 0}},
        .endColor = {{0.5F, 0.5F, 0.5F, 0}, {0.5F, 0.5F, 0.5F, 0}},
    };
}

Particulas::Options Particulas::initFlower() {
    return {
        .picture = IMAGEN,
        .capacity = TOTAL_PARTICULAS,
        .rate = TOTAL_PARTICULAS * 0.25F,
        .life = {4s, 1s},
        .angle = EN_TODAS_DIRECCIONES,
        .speed = {80, 10},
        .radialAcceleration = -60,
        .tangentialAcceleration = 15,
        .size = {30, 10},
        .startColor = {{0.5F, 0.5F, 0.5F, 1}, {0.5F, 0.5F, 0.5F, 0.5F}},
        .endColor = {{0, 0, 0, 1}, {0, 0, 0, 0}},
        .additive = true,
    };
}

} // namespace kwizendor
