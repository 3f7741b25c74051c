#pragma once

// Something that a sprite can show: a picture file, a frame of a sheet, or pixels that came from elsewhere. It knows
// its size from the start; its pixels are decoded when first drawn, and live in the bitmap cache.

#include "engine/backend/Bitmap.h"

#include <string>

namespace engine {

class Picture : public std::enable_shared_from_this<Picture> {
public:
    struct Frame {
        std::shared_ptr<const Picture> sheet;
        PixelRect inSheet;
        /// The untrimmed frame, as seen from the top left of `inSheet`.
        PixelRect untrimmed;

        bool operator==(const Frame&) const = default;
    };

    struct Look {
        PixelSize size;
        /// What the outer thirds of the picture take, while the middle stretches; empty to scale it as a whole.
        PixelSize corner;
        Color tint = WHITE;
    };

    /// `densePath` is a copy at double size, or empty.
    Picture(std::string path, std::string densePath, PixelSize size);
    explicit Picture(Frame frame);
    explicit Picture(Bitmap pixels);

    /// Untrimmed.
    Size size() const;
    /// Where the pixels lie when the untrimmed picture covers `area`.
    Rect contentIn(const Rect& area) const;

    Bitmap render(const Look& look) const;
    /// Has the pixels that `render(look)` will want made on a worker thread, or when `stretched` those that
    /// `original(look.size)` will.
    void prepare(const Look& look, bool stretched) const;
    /// The pixels as they are stored, from the copy that suits `wanted` best.
    Bitmap original(PixelSize wanted) const { return stored(needsDenseCopy(wanted)); }
    /// True once its pixels have been drawn and found to have no transparency.
    bool isKnownOpaque() const;

private:
    bool needsDenseCopy(PixelSize wanted) const;
    bool needsDenseCopy(const Look& look) const;
    void prepareStored(bool dense) const;
    Bitmap stored(bool dense) const;
    Bitmap decode(bool dense) const;
    Bitmap resample(const Look& look) const;
    /// Notes whether the pixels of its own file are opaque, and hands them on.
    Bitmap noteOpacity(Bitmap bitmap) const;

    std::string path_;
    std::string densePath_;
    Bitmap pixels_;
    Frame frame_;
    mutable bool decodedOpaque_ = false;
};

} // namespace engine
