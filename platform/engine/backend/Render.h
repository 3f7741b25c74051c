#pragma once

// One frame of the stage, for the window and for captures.

#include "engine/Canvas.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "engine/backend/BitmapCache.h"

namespace engine {

inline void renderStage(const Bitmap& target, Canvas::Purpose purpose) {
    Canvas canvas(target, stage().size(), purpose);
    stage().draw(canvas);
    pictures().bitmaps().endFrame(target);
}

} // namespace engine
