#pragma once

// Keeps the pixels that pictures were decoded or resampled to: all that the last frame drew, and a bounded amount of
// what was drawn before. Whatever it drops is made again on demand. What a frame is about to draw can be made ahead,
// side by side on worker threads, while the main thread goes on.

#include "engine/backend/Bitmap.h"
#include "engine/backend/Workers.h"

#include <functional>
#include <future>
#include <map>

namespace engine {

class Picture;

class BitmapCache {
public:
    /// One of the ways in which a picture is held.
    struct Variant {
        PixelSize size;
        /// The corners that kept their shape; empty when it was scaled as a whole.
        PixelSize corner;
        /// 0xRRGGBB.
        int tint = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the generated comparison with 0 for a pointer.
        auto operator<=>(const Variant&) const = default;
    };
    using Maker = std::function<Bitmap()>;

    BitmapCache();

    /// The owner's bitmap of that variant, from `make` unless it is kept or under way. It is kept no longer than its
    /// owner lives.
    Bitmap get(const Picture& owner, const Variant& variant, const Maker& make);
    /// Has `make` run on a worker unless the variant is kept or under way. `make` may read only what no one changes.
    void prepare(const Picture& owner, const Variant& variant, Maker make);
    /// Drops the least recently drawn, until those that this frame did not draw fit into a few such screens.
    void endFrame(const Bitmap& screen);
    void dropOrphans();
    /// Drops every bitmap, those in use too: each is made again when it is next drawn.
    void clear();

private:
    struct Entry {
        std::weak_ptr<const Picture> owner;
        std::shared_future<Bitmap> bitmap;
        std::uint64_t lastFrame = 0;
    };

    std::map<std::pair<const Picture*, Variant>, Entry> entries_;
    std::uint64_t frame_ = 0;
    // Last, so that no job outlives the entries that wait for it.
    Workers workers_;
};

} // namespace engine
