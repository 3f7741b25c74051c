#pragma once

// A rectangle of one colour, such as a popup's backdrop. It blocks no touch.

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace engine {

class ColorLayer : public Node {
public:
    /// The colour's alpha becomes the layer's opacity.
    ColorLayer(Color color, Size size) : color_(color) { setSize(size).setOpacity(color.alpha); }

protected:
    void draw(Canvas& canvas, const Transform& toScreen) const override {
        canvas.fill(toScreen.apply(Rect{{}, size()}), color_.withAlpha(opacity()));
    }
    bool covers(const Rect& area, const Transform& toScreen) const override {
        return toScreen.apply(Rect{{}, size()}).encloses(area);
    }

private:
    Color color_;
};

} // namespace engine
