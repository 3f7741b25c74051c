#pragma once

// Who makes room when the relay's links are all taken: the origin that holds the most gives up one of its own, the
// one that has done least with its link. So a newcomer is always let in, and a few busy origins cannot push out the
// players of the others.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace server::relay {

/// How far a link has come, in the order in which links give way.
enum class Standing { Unproven, Idle, Seated, ProvenSeated };

struct Holding {
    std::string_view origin;
    Standing standing = Standing::Unproven;
    /// Lower for older links.
    std::uint64_t since = 0;
};

struct Admission {
    bool admitted = false;
    /// The index of the link that is closed to make room.
    std::optional<std::size_t> evicted;
};

/// Whether a newcomer from `origin` comes in among `links`: each origin holds at most `perOrigin`, and all together
/// at most `total`. A newcomer whose origin would then hold as many as any other pushes out only a link that is
/// unproven or idle.
Admission admit(const std::vector<Holding>& links, std::string_view origin, std::size_t perOrigin, std::size_t total);

} // namespace server::relay
