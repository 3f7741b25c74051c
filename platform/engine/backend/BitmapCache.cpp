#include "engine/backend/BitmapCache.h"

#include "engine/backend/Codec.h"
#include "engine/backend/Picture.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t SPARE_SCREENS = 6;
/// Sheets are as large in a small window as in a big one.
constexpr std::size_t MIN_SPARE_BYTES = 20 << 20;
/// A screen's pictures are few and small but one; more threads would mostly wait for that one.
constexpr unsigned MAX_WORKERS = 4;

unsigned workerCount() {
    return std::clamp(std::thread::hardware_concurrency(), 2U, MAX_WORKERS + 1) - 1;
}

std::shared_future<Bitmap> ready(Bitmap bitmap) {
    std::promise<Bitmap> made;
    made.set_value(std::move(bitmap));
    return made.get_future().share();
}

} // namespace

BitmapCache::BitmapCache() : workers_(workerCount()) {
    readyDecoders();
}

Bitmap BitmapCache::get(const Picture& owner, const Variant& variant, const Maker& make) {
    Entry& entry = entries_[{&owner, variant}];
    // New, or left by a dead picture at the same address.
    if (entry.owner.expired())
        entry = {owner.weak_from_this(), ready(make())};
    entry.lastFrame = frame_;
    return entry.bitmap.get();
}

void BitmapCache::prepare(const Picture& owner, const Variant& variant, Maker make) {
    Entry& entry = entries_[{&owner, variant}];
    if (entry.owner.expired()) {
        // Not a packaged task: its result would keep `make`, and what `make` holds, for as long as the entry lives.
        auto made = std::make_shared<std::promise<Bitmap>>();
        entry = {owner.weak_from_this(), made->get_future().share()};
        workers_.post([made, make = std::move(make)] {
            Bitmap::mapLargePixelsOnThisThread();
            try {
                made->set_value(make());
            } catch (...) {
                made->set_exception(std::current_exception());
            }
        });
    }
    entry.lastFrame = frame_;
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
        if (const std::size_t bytes = entry->second.bitmap.get().byteCount(); bytes <= room)
            room -= bytes;
        else
            entries_.erase(entry);
    }
    ++frame_;
}

void BitmapCache::clear() {
    entries_.clear();
}

void BitmapCache::dropOrphans() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.owner.expired(); });
}

} // namespace engine
