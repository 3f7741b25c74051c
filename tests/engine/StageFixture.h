/*
 * Gives the engine tests a stage whose time passes only through advance(). The helpers post an
 * event and then run a frame to deliver it, so a test that needs several events in one frame must
 * post them itself.
 */
#pragma once

// A running stage with an empty scene, over an empty assets folder.

#include "engine/Files.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

using namespace std::chrono_literals;
using Phase = TouchEvent::Phase;

inline constexpr Seconds FRAME{1.0 / 60};
inline constexpr Size SCREEN{720, 1280};
inline constexpr Color RED{255, 0, 0};
inline constexpr Color GREEN{0, 255, 0};
inline constexpr Color BLUE{0, 0, 255};

inline std::ostream& operator<<(std::ostream& out, Color color) {
    return out << "rgb " << +color.red << ' ' << +color.green << ' ' << +color.blue;
}

class StageFixture : public testing::Test {
protected:
    StageFixture() {
        // A shown scene comes in when a frame ends, so one frame has to pass before the test body
        // can use it.
        stage.show(scene);
        stage.advance(FRAME);
    }

    void input(InputEvent event) {
        stage.post(std::move(event));
        stage.advance(FRAME);
    }
    void wait(Seconds time) {
        // Runs whole frames, so up to one frame more than the requested time may pass.
        for (; time > 0s; time -= FRAME)
            stage.advance(FRAME);
    }
    void tap(Vec2 point) {
        input(TouchEvent{Phase::Began, point});
        input(TouchEvent{Phase::Ended, point});
    }

    support::TempFolder assets;
    Files files{assets.path(), assets.file("data")};
    Pictures pictures;
    Stage stage{SCREEN};
    Ref<Node> scene = make<Node>();
};

} // namespace engine
