#pragma once

// The number of files that the process may open, and how the server shares them out.
//
// Every connection of either port holds a descriptor, so their bounds are shares of that number:
// - the HTTP front's connections a quarter of it, 16 to 1,024, and of those a 32nd from one origin, at least 4;
// - the relay's links a quarter too, 16 to 800, and of those a 25th from one origin, at least 4;
// - the rest, at least half of it from 128 files up, for what else the process opens: the database (a writer and six
//   readers, each with its file and its log), the questions read at start, both listening sockets, the event loops'
//   own descriptors, and the newcomer that each port accepts before its pool makes way or turns it away.
// From a limit of 4,096 up, both ports hold their largest bounds.

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>

namespace server {

/// Raises the process's own limit to the most that the system lets it have, so that its bounds are the same wherever
/// it runs, rather than those of a shell's usual limit. Returns the limit that holds.
inline rlim_t raiseFileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < files.rlim_max) {
        const rlim_t before = files.rlim_cur;
        files.rlim_cur = files.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &files) != 0)
            files.rlim_cur = before;
    }
    return files.rlim_cur;
}

/// The limit that holds now.
inline rlim_t fileLimit() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    return files.rlim_cur;
}

/// The connections that both ports may hold at once, for a process that may open `files`.
struct FileShares {
    std::size_t connections = 0;
    std::size_t connectionsPerOrigin = 0;
    std::size_t links = 0;
    std::size_t linksPerOrigin = 0;

    bool operator==(const FileShares&) const = default;
};

/// Of that many connections of the HTTP front, those that one origin may hold.
constexpr std::size_t connectionsFromOneOrigin(std::size_t connections) {
    return std::max<std::size_t>(4, connections / 32);
}

/// Of that many links of the relay, those that one origin may hold.
constexpr std::size_t linksFromOneOrigin(std::size_t links) {
    return std::max<std::size_t>(4, links / 25);
}

constexpr FileShares shareFiles(rlim_t files) {
    constexpr rlim_t FEWEST = 16;
    const auto quarter = [&](rlim_t most) { return static_cast<std::size_t>(std::clamp(files / 4, FEWEST, most)); };
    const std::size_t connections = quarter(1024);
    const std::size_t links = quarter(800);
    return {.connections = connections,
            .connectionsPerOrigin = connectionsFromOneOrigin(connections),
            .links = links,
            .linksPerOrigin = linksFromOneOrigin(links)};
}

} // namespace server
