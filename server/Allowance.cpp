/*
 * Keeps one moment for each address instead of a count: `take` moves it one interval further off,
 * and `allows` measures how far off it is.
 */
#include "server/Allowance.h"

namespace server {
namespace {

/// Beyond this many addresses, those that have their whole allowance again are cleared away.
constexpr std::size_t MOST_KEPT = 10'000;

} // namespace

bool Allowance::allows(std::string_view from, Time now) const {
    if (atOnce_ == 0 || from.empty())
        return true;
    const std::scoped_lock lock(mutex_);
    const auto known = fullAgain_.find(from);
    // With 3 at once and 10 seconds, three taken at 0 give 30: at 0, 40 exceeds 30; at 10, 40
    // meets 40.
    return known == fullAgain_.end() || std::max(known->second, now) + interval_ <= now + interval_ * atOnce_;
}

void Allowance::take(std::string_view from, Time now) {
    if (atOnce_ == 0 || from.empty())
        return;
    const std::scoped_lock lock(mutex_);
    if (fullAgain_.size() >= MOST_KEPT)
        std::erase_if(fullAgain_, [now](const auto& entry) { return entry.second <= now; });
    Time& fullAgain = fullAgain_.try_emplace(std::string(from), now).first->second;
    fullAgain = std::max(fullAgain, now) + interval_;
}

} // namespace server
