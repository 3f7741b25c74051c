/*
 * Turns a name or encoded bytes into a shared picture and puts it on the canvas. Both ways of
 * setting a picture end in `show`, which also sizes the node. `prepare` and `draw` take area and
 * look from the same `placeOn`, so what is prepared matches what is drawn. The frame animation at
 * the end works through `setPicture` like any other caller.
 */
#include "engine/Sprite.h"

#include "engine/Pictures.h"
#include "engine/backend/Codec.h"
#include "engine/backend/Picture.h"

#include <algorithm>

namespace engine {

Sprite::Sprite(std::string_view name) {
    setAnchor(CENTRED);
    setPicture(name);
}

void Sprite::setPicture(std::string_view name) {
    pictureName_ = name;
    show(pictureName_.empty() ? nullptr : pictures().find(pictureName_));
}

bool Sprite::setEncodedPicture(std::string_view bytes) {
    const Bitmap pixels = decodePicture(bytes);
    if (!pixels)
        return false;
    pictureName_.clear();
    show(std::make_shared<const Picture>(pixels));
    return true;
}

void Sprite::show(const std::shared_ptr<const Picture>& picture) {
    // A stretched sprite keeps the size it was given when its picture changes. Any other takes the
    // picture's size, or none when there is no picture.
    if (!keepsCorners_)
        setSize(picture ? picture->size() : Size());
    change(picture_, picture);
}

void Sprite::stretchTo(Size size) {
    change(keepsCorners_, true).setSize(size);
}

struct Sprite::Placing {
    Rect area;
    Picture::Look look;
};

std::optional<Sprite::Placing> Sprite::placeOn(const Canvas& canvas, const Transform& toScreen) const {
    if (!picture_)
        return std::nullopt;
    const Rect area = picture_->contentIn(toScreen.apply(Rect{{}, size()}));
    if (!area.overlaps(canvas.visibleArea()))
        return std::nullopt;

    Picture::Look look{.size = canvas.pixelSize(area.size), .tint = tint_};
    if (keepsCorners_) {
        const Size natural = toScreen.apply(Rect{{}, picture_->size()}).size;
        // A third of the picture at its natural size, not of the stretched area: a picture of 90
        // by 60 keeps corners of 30 by 20 however wide the sprite becomes, before the conversion
        // to pixels.
        look.corner = canvas.pixelSize({natural.width / 3, natural.height / 3});
    }
    return Placing{area, look};
}

void Sprite::prepare(Canvas& canvas, const Transform& toScreen) const {
    if (const auto placing = placeOn(canvas, toScreen))
        picture_->prepare(placing->look, !keepsCorners_ && tint_ == WHITE && zoom_.wouldZoom(canvas, toScreen.scale));
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen) const {
    // Asked before the test for visibility, so that the watch hears of the scale even when the
    // sprite is out of sight.
    const bool zooming = zoom_.isZooming(canvas, toScreen.scale);
    const auto placing = placeOn(canvas, toScreen);
    if (!placing)
        return;
    const auto& [area, look] = *placing;
    // `stretch` is given neither a tint nor corners, so a sprite that needs either is rendered
    // even during a zoom.
    if (!keepsCorners_ && zooming && tint_ == WHITE) {
        canvas.stretch(picture_->original(look.size), area, opacity());
        // To be drawn sharp once it has come to rest.
        invalidate();
        return;
    }
    canvas.copy(picture_->render(look), {area.left(), area.top()}, opacity());
}

bool Sprite::covers(const Rect& area, const Transform& toScreen) const {
    return picture_ && tint_.alpha == 255 && picture_->isKnownOpaque() &&
           picture_->contentIn(toScreen.apply(Rect{{}, size()})).encloses(area);
}

Step act::showFrames(std::vector<std::string> names, Seconds each) {
    const Seconds duration = each * names.size();
    return {duration, [names = std::move(names)](Node& node) -> Step::Progress {
                auto* sprite = dynamic_cast<Sprite*>(&node);
                // Without names there is no last frame, and `names.size() - 1` below would wrap
                // around.
                if (!sprite || names.empty())
                    return {};
                return [sprite, names](float progress) {
                    // Keeps a frame from being one tick late through rounding.
                    constexpr float SLACK = 1e-4F;
                    // With four names, progress 0.5 gives index 2. Progress 1 gives 4, which the
                    // `min` below brings back to 3, the last frame.
                    const auto index = static_cast<std::size_t>(progress * static_cast<float>(names.size()) + SLACK);
                    if (const auto& name = names[std::min(index, names.size() - 1)]; name != sprite->pictureName())
                        sprite->setPicture(name);
                };
            }};
}

} // namespace engine
