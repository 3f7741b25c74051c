#pragma once

// The server's source of chance: dice, shuffles and the house players' luck. Secrets do not come from here.

#include <algorithm>
#include <cstdint>
#include <random>

namespace server {

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// Both ends are included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }

    bool chance(int percent) { return between(1, 100) <= percent; }

    /// The items must not be empty.
    auto pick(const auto& items) { return items[between(0, static_cast<int>(items.size()) - 1)]; }

    void shuffle(auto& items) { std::ranges::shuffle(items, engine_); }

private:
    std::mt19937_64 engine_;
};

} // namespace server
