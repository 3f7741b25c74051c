/*
 * Draws whole numbers and fractions from one Mersenne Twister, so every draw of either kind
 * advances the same sequence.
 */
#include "engine/Random.h"

#include <algorithm>
#include <random>

namespace engine {

struct Random::Generator : std::mt19937 {
    using std::mt19937::mt19937;
};

Random::Random() : Random(std::random_device()()) {}

Random::Random(std::uint32_t seed) : generator_(std::make_unique<Generator>(seed)) {}

Random::~Random() = default;

int Random::between(int low, int high) {
    // A reversed range collapses to `low`: `below(0)` asks for 0 to -1 and gets 0.
    return std::uniform_int_distribution<int>(low, std::max(low, high))(*generator_);
}

float Random::fraction() {
    return std::uniform_real_distribution<float>()(*generator_);
}

} // namespace engine
