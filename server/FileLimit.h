#pragma once

// The number of files that the process may open, which the server's bounds on connections are set from.

#include <sys/resource.h>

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

} // namespace server
