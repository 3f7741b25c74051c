#include "server/relay/Pool.h"

#include <cstddef>
#include <tuple>
#include <unordered_map>

namespace server::relay {

Admission admit(const std::vector<Holding>& links, std::string_view origin, std::size_t perOrigin, std::size_t total) {
    std::unordered_map<std::string_view, std::size_t> held;
    for (const Holding& link : links)
        ++held[link.origin];
    // The newcomer counts with its own.
    ++held[origin];

    if (held[origin] > perOrigin)
        return {};
    if (links.size() < total)
        return {.admitted = true};
    const auto rank = [&](const Holding& link) {
        return std::tuple(-static_cast<std::ptrdiff_t>(held[link.origin]), link.standing, link.since);
    };
    std::optional<std::size_t> victim;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (!victim || rank(links[i]) < rank(links[*victim]))
            victim = i;
    }
    // Among equal shares, a seated link stays, so that hosts that hold as many cannot push each other out for ever.
    if (!victim || (held[links[*victim].origin] <= held[origin] && links[*victim].standing > Standing::Idle))
        return {};
    return {.admitted = true, .evicted = victim};
}

} // namespace server::relay
