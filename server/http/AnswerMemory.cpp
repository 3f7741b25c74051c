/*
 * Closes connections one by one until a new answer fits or no other may be cut off for it. Each
 * pass adds up the bytes by origin afresh, since the last closing changed them, and `held` has to
 * be the live total that closing lowers.
 */
#include "server/http/AnswerMemory.h"

#include <map>
#include <string>
#include <tuple>

namespace server::http {

void makeRoomForAnswer(Pool<Exchange>& connections, const std::size_t& held, const Exchange& holder, std::size_t bytes,
                       std::size_t most) {
    while (held + bytes > most) {
        std::map<std::string, std::size_t, std::less<>> byOrigin;
        connections.forEach([&byOrigin](const Exchange& exchange) {
            if (exchange.heldAnswer() > 0)
                byOrigin[exchange.origin()] += exchange.heldAnswer();
        });
        // The new answer counts as if already held, so an origin cannot gain room by appearing
        // smaller than it is about to be.
        const std::size_t holders = byOrigin[holder.origin()] + bytes;
        Exchange* victim = nullptr;
        std::tuple<std::size_t, Standing, std::size_t> best;
        connections.forEach([&](Exchange& exchange) {
            if (exchange.heldAnswer() == 0 || &exchange == &holder)
                return;
            const Standing standing =
                exchange.stage() == Stage::Stalled ? Standing{Yield::Freely} : Standing{Yield::ToSmaller};
            const std::size_t ofOrigin = byOrigin[exchange.origin()];
            if (!makesWay(standing, ofOrigin, holders, exchange.origin() == holder.origin()))
                return;
            // Lowest first: the most bytes of an origin, then the stalled, then the largest answer.
            const std::tuple candidate{~ofOrigin, standing, ~exchange.heldAnswer()};
            // Inverting an unsigned count reverses its order: ~900 is less than ~400, so an origin
            // with 900 bytes goes before one with 400.
            if (victim == nullptr || candidate < best) {
                victim = &exchange;
                best = candidate;
            }
        });
        if (victim == nullptr)
            return;
        victim->close();
    }
}

} // namespace server::http
