#include "engine/backend/Picture.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/backend/BitmapCache.h"
#include "engine/backend/Codec.h"
#include "engine/backend/PixelPack.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int DENSE_FACTOR = 2;
/// A picture that is enlarged by less than this looks as good from its plain copy.
constexpr double DENSE_FROM = 1.1;

bool fits(PixelSize size) {
    return !size.isEmpty() && size.width <= Bitmap::MAX_SIDE && size.height <= Bitmap::MAX_SIDE;
}

Picture::Frame whole(PixelSize size) {
    return {nullptr, {0, 0, size}, {0, 0, size}};
}

PixelRect scaled(const PixelRect& area, int factor) {
    return {area.left * factor, area.top * factor, {area.size.width * factor, area.size.height * factor}};
}

BitmapCache::Variant variantOf(const Picture::Look& look) {
    return {look.size, look.corner, look.tint.red << 16 | look.tint.green << 8 | look.tint.blue};
}

/// One of the nine parts that corners of that size cut a bitmap into.
Bitmap slice(const Bitmap& bitmap, PixelSize corner, std::size_t column, std::size_t row) {
    const auto cuts = [](int length, int end) {
        end = std::min(end, length / 2);
        return std::array{0, end, length - end, length};
    };
    const auto x = cuts(bitmap.size().width, corner.width);
    const auto y = cuts(bitmap.size().height, corner.height);
    return bitmap.part({x[column], y[row], {x[column + 1] - x[column], y[row + 1] - y[row]}});
}

void stretchMiddle(const Bitmap& source, const Bitmap& target, PixelSize corner) {
    const PixelSize third{source.size().width / 3, source.size().height / 3};
    // A picture of under three pixels has no corners.
    if (third.isEmpty())
        corner = {};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            const Bitmap from = slice(source, third.isEmpty() ? PixelSize() : third, column, row);
            if (Bitmap to = slice(target, corner, column, row); from && to)
                to.resampleFrom(from);
        }
    cairo_surface_mark_dirty(target.surface());
}

} // namespace

Picture::Picture(std::string path, std::string densePath, PixelSize size)
    : path_(std::move(path)), densePath_(std::move(densePath)), frame_(whole(size)) {}

Picture::Picture(Frame frame) : frame_(std::move(frame)) {}

Picture::Picture(Bitmap pixels) : pixels_(std::move(pixels)), frame_(whole(pixels_.size())) {}

Size Picture::size() const {
    return {static_cast<float>(frame_.untrimmed.size.width), static_cast<float>(frame_.untrimmed.size.height)};
}

Rect Picture::contentIn(const Rect& area) const {
    const Vec2 scale{area.size.width / size().width, area.size.height / size().height};
    const Vec2 margin = Vec2{static_cast<float>(-frame_.untrimmed.left), static_cast<float>(-frame_.untrimmed.top)};
    const auto [width, height] = frame_.inSheet.size;
    const Size content{static_cast<float>(width) * scale.x, static_cast<float>(height) * scale.y};
    return {{area.left() + margin.x * scale.x, area.top() - margin.y * scale.y - content.height}, content};
}

bool Picture::needsDenseCopy(PixelSize wanted) const {
    const PixelSize own = frame_.inSheet.size;
    const Picture& file = frame_.sheet ? *frame_.sheet : *this;
    return !file.densePath_.empty() && wanted.width > own.width * DENSE_FROM && wanted.height > own.height * DENSE_FROM;
}

bool Picture::needsDenseCopy(const Look& look) const {
    // The corners of a sliced picture show its outer thirds at their own scale.
    const PixelSize corner = look.corner;
    return needsDenseCopy(corner.isEmpty() ? look.size : PixelSize{3 * corner.width, 3 * corner.height});
}

Bitmap Picture::decode(bool dense) const {
    const std::string& path = dense ? densePath_ : path_;
    const std::string file = Files::read(path).value_or("");
    // The pack that the build leaves beside each of the game's own pictures unpacks several times faster than the
    // file decodes. One that is damaged, or that was made from another file, is passed over.
    if (const auto pack = Files::read(path + ".pixels")) {
        if (Bitmap unpacked = isPackOf(*pack, file) ? unpackPixels(*pack) : Bitmap())
            return unpacked;
        log("The pack of pixels beside {} is not of it", path);
    }
    Bitmap bitmap = decodePicture(file);
    if (!bitmap)
        log("The picture {} is damaged", path);
    return bitmap;
}

Bitmap Picture::noteOpacity(Bitmap bitmap) const {
    // Here on the main thread rather than where it is decoded, so that what a frame leaves out does not depend on
    // how soon a worker finishes.
    if (bitmap)
        decodedOpaque_ = bitmap.kind() == Bitmap::Kind::Opaque;
    return bitmap;
}

bool Picture::isKnownOpaque() const {
    if (pixels_)
        return pixels_.kind() == Bitmap::Kind::Opaque;
    return frame_.sheet ? frame_.sheet->isKnownOpaque() : decodedOpaque_;
}

Bitmap Picture::stored(bool dense) const {
    if (pixels_)
        return pixels_;
    const PixelRect area = scaled(frame_.inSheet, dense ? DENSE_FACTOR : 1);
    if (frame_.sheet)
        return frame_.sheet->stored(dense).part(area);
    // Shares its entry with the picture drawn at that very size.
    return noteOpacity(pictures().bitmaps().get(*this, variantOf({area.size}), [&] { return decode(dense); }));
}

Bitmap Picture::render(const Look& look) const {
    if (!fits(look.size))
        return {};
    Bitmap bitmap = pictures().bitmaps().get(*this, variantOf(look), [&] { return resample(look); });
    return path_.empty() ? bitmap : noteOpacity(std::move(bitmap));
}

void Picture::prepare(const Look& look, bool stretched) const {
    // Pixels that came from elsewhere are resampled where they are drawn: a worker reading them while the main
    // thread draws them would share Cairo's state of them.
    if (pixels_ || !fits(look.size))
        return;
    // A sheet stays decoded for its frames, which are cut from it and resampled quickly where they are drawn.
    if (stretched || frame_.sheet) {
        prepareStored(stretched ? needsDenseCopy(look.size) : needsDenseCopy(look));
        return;
    }
    pictures().bitmaps().prepare(*this, variantOf(look),
                                 [self = shared_from_this(), look] { return self->resample(look); });
}

void Picture::prepareStored(bool dense) const {
    if (frame_.sheet) {
        frame_.sheet->prepareStored(dense);
        return;
    }
    const PixelRect area = scaled(frame_.inSheet, dense ? DENSE_FACTOR : 1);
    pictures().bitmaps().prepare(*this, variantOf({area.size}),
                                 [self = shared_from_this(), dense] { return self->decode(dense); });
}

Bitmap Picture::resample(const Look& look) const {
    const bool sliced = !look.corner.isEmpty();
    const bool dense = needsDenseCopy(look);
    // A sheet stays decoded for its other frames; a file of its own is not kept beside its resampled copy.
    const bool ownFile = !path_.empty();
    Bitmap source = ownFile ? decode(dense) : stored(dense);
    if (!source)
        return {};

    Bitmap result = source;
    if (!ownFile || sliced || source.size() != look.size) {
        result = Bitmap(look.size, source.kind());
        if (sliced)
            stretchMiddle(source, result, look.corner);
        else
            result.resampleFrom(source);
    }
    if (look.tint != WHITE)
        result.multiplyBy(look.tint);
    return result;
}

} // namespace engine
