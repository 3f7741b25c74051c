#pragma once

// A picture, centred on its position and as large as the picture (untrimmed, for a sheet's frame).

#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
public:
    /// `name` is a frame of a loaded sheet, else a picture file. A missing one gives an empty sprite and a log line.
    explicit Sprite(std::string_view name);

    const std::string& pictureName() const;
    void setPicture(std::string_view name);
    /// Shows the content of a PNG or JPEG file. False, and no change, when it does not decode.
    bool setEncodedPicture(std::string_view bytes);
    /// Takes that size by stretching the middle third of the picture each way; the corners keep their shape.
    void stretchTo(Size size);
    /// Multiplies the picture's colours.
    void setTint(Color tint);

protected:
    void draw(Canvas& canvas, const Transform& toScreen) const override;
};

namespace act {

/// Shows the pictures one after another on a sprite.
Step showFrames(std::vector<std::string> names, Seconds each);

} // namespace act
} // namespace engine
