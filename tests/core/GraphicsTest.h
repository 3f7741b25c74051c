#pragma once

// The fixture for what is shown: a running scene, and a small picture in the assets.

#include "core/CoreTest.h"
#include "engine/Base64.h"
#include "engine/Pictures.h"
#include "engine/Random.h"
#include "engine/Stage.h"

namespace kwizendor {

class GraphicsTest : public CoreTest {
protected:
    GraphicsTest() {
        engine::Files::write(assets.file("white.png"), png);
        stage.show(scene);
        stage.advance({});
    }

    /// White, 4 by 4.
    const std::string png = *engine::decodeBase64("iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAD0lEQVR4"
                                                  "nGP4jwQYiOMAANuQL9FuRbCyAAAAAElFTkSuQmCC");
    engine::Random random{1};
    engine::Pictures pictures;
    engine::Stage stage{{720, 1280}};
    engine::Ref<engine::Node> scene = engine::make<engine::Node>();
};

} // namespace kwizendor
