#pragma once

// Keeps the pixels that pictures were decoded or resampled to: all that the last frame drew, and a bounded amount of
// what was drawn before. Whatever it drops is made again on demand.

#include "engine/backend/Bitmap.h"

#include <functional>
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

    /// The owner's bitmap of that variant, from `make` unless it is kept. It is kept no longer than its owner lives.
    Bitmap get(const Picture& owner, const Variant& variant, const std::function<Bitmap()>& make);
    /// Drops the least recently drawn, until those that this frame did not draw fit into a few such screens.
    void endFrame(const Bitmap& screen);
    void dropOrphans();

private:
    struct Entry {
        std::weak_ptr<const Picture> owner;
        Bitmap bitmap;
        std::uint64_t lastFrame = 0;
    };

    std::map<std::pair<const Picture*, Variant>, Entry> entries_;
    std::uint64_t frame_ = 0;
};

} // namespace engine
