#pragma once

// A picture, centred on its position and as large as the picture (untrimmed, for a sheet's frame).

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace engine {

class Picture;

class Sprite : public Node {
public:
    /// `name` is a frame of a loaded sheet, else a picture file. A missing one gives an empty sprite and a log line.
    explicit Sprite(std::string_view name);

    const std::string& pictureName() const { return pictureName_; }
    void setPicture(std::string_view name);
    /// Shows the content of a PNG or JPEG file. False, and no change, when it does not decode.
    bool setEncodedPicture(std::string_view bytes);
    /// Takes that size by stretching the middle third of the picture each way; the corners keep their shape.
    void stretchTo(Size size);
    /// Multiplies the picture's colours.
    void setTint(Color tint) { change(tint_, tint); }
    Color tint() const { return tint_; }

protected:
    void prepare(Canvas& canvas, const Transform& toScreen) const override;
    void draw(Canvas& canvas, const Transform& toScreen) const override;
    bool covers(const Rect& area, const Transform& toScreen) const override;

private:
    struct Placing;

    void show(const std::shared_ptr<const Picture>& picture);
    /// Where and how the picture shows on the canvas; nothing when it is out of sight.
    std::optional<Placing> placeOn(const Canvas& canvas, const Transform& toScreen) const;

    std::string pictureName_;
    std::shared_ptr<const Picture> picture_;
    Color tint_ = WHITE;
    bool keepsCorners_ = false;
    mutable ZoomWatch zoom_;
};

namespace act {

/// Shows the pictures one after another on a sprite.
Step showFrames(std::vector<std::string> names, Seconds each);

} // namespace act
} // namespace engine
