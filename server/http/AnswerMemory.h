#pragma once

// What the answers that connections have yet to write may keep in all, shared by origin as the connections are.

#include "server/Pool.h"
#include "server/http/Exchange.h"

#include <cstddef>

namespace server::http {

/// Makes room, within `most` bytes of answers in all (`held` now), for an answer of `bytes` that `holder` is about to
/// hold: cuts off answers of the origin that holds the most of these bytes, first those whose client has stopped
/// reading, then, while that origin would still hold more than the holder's, those under way, the largest first. An
/// answer for which no room can be made is held all the same: only those that hold more can be cut off for it.
void makeRoomForAnswer(Pool<Exchange>& connections, const std::size_t& held, const Exchange& holder, std::size_t bytes,
                       std::size_t most);

} // namespace server::http
