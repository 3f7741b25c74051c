#pragma once

// The game's one source of chance; the same seed plays the same game. Not for secrets.

#include "engine/Service.h"

#include <cstdint>
#include <memory>

namespace engine {

class Random : public Service<Random> {
public:
    /// Seeded by the operating system.
    Random();
    explicit Random(std::uint32_t seed);
    ~Random();

    /// From `low` to `high`, both included.
    int between(int low, int high);
    /// From 0 to `count` - 1.
    int below(int count) { return between(0, count - 1); }
    /// From 0 up to 1.
    float fraction();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

inline Random& random() {
    return Random::current();
}

} // namespace engine
