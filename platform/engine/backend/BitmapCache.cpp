#include "engine/backend/BitmapCache.h"

#include "engine/backend/Picture.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t SPARE_SCREENS = 6;
/// Sheets are as large in a small window as in a big one.
constexpr std::size_t MIN_SPARE_BYTES = 20 << 20;

} // namespace

Bitmap BitmapCache::get(const Picture& owner, const Variant& variant, const std::function<Bitmap()>& make) {
    Entry& entry = entries_[{&owner, variant}];
    // New, or left by a dead picture at the same address.
    if (entry.owner.expired())
        entry = {owner.weak_from_this(), make()};
    entry.lastFrame = frame_;
    return entry.bitmap;
}

void BitmapCache::endFrame(const Bitmap& screen) {
    dropOrphans();
    std::vector<decltype(entries_)::iterator> spare;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        if (entry->second.lastFrame != frame_)
            spare.push_back(entry);
    std::ranges::sort(spare, std::greater(), [](const auto& entry) { return entry->second.lastFrame; });

    std::size_t room = std::max(MIN_SPARE_BYTES, SPARE_SCREENS * screen.byteCount());
    for (const auto& entry : spare) {
        if (const std::size_t bytes = entry->second.bitmap.byteCount(); bytes <= room)
            room -= bytes;
        else
            entries_.erase(entry);
    }
    ++frame_;
}

void BitmapCache::dropOrphans() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.owner.expired(); });
}

} // namespace engine
