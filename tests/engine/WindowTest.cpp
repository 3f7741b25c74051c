/*
 * Runs a real SDL window without a screen and checks how it links the desktop to the stage. A test
 * hands play() a list of steps, one per frame, which push SDL events or change the window. It then
 * looks at the window's pixels, the stage's callbacks or the reports of going to the background
 * and coming back. The window closes itself when the steps run out, so run() returns.
 */
#include "StageFixture.h"
#include "engine/Capture.h"
#include "engine/ColorLayer.h"
#include "engine/TextField.h"
#include "engine/Window.h"

#include <SDL.h>

#include <csignal>

namespace engine {
namespace {

using testing::ElementsAre;

/// On SDL's dummy driver, whose desktop is 1024 by 768.
class WindowTest : public StageFixture {
protected:
    WindowTest() {
        // SDL reads this variable when its video system starts, so it must be set before the
        // window is made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window.emplace(Window::Options{.designSize = SCREEN});
        // The first window since SDL's video system started.
        handle = SDL_GetWindowFromID(1);
    }

    /// One step a frame; the stage gets a step's events in the frame after it, before the next step.
    void play(const std::vector<std::function<void()>>& steps) {
        std::size_t next = 0;
        window->run({.frame =
                         [&](Seconds elapsed) {
                             stage.advance(elapsed);
                             // The frame that closes the window advances the stage first, so
                             // events pushed by the last step are still delivered.
                             next < steps.size() ? steps[next++]() : window->close();
                         },
                     .background = [&] { happened.emplace_back("background"); },
                     .foreground = [&] { happened.emplace_back("foreground"); }});
    }
    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void click(int x, int y) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    // Counts in whole pixels by the surface's width, so it relies on four bytes a pixel and rows
    // without padding. The reference lets a test write a pixel as well as read it.
    std::uint32_t& pixel(int x, int y) const {
        const SDL_Surface* surface = SDL_GetWindowSurface(handle);
        return static_cast<std::uint32_t*>(surface->pixels)[y * surface->w + x];
    }
    // Drops the top byte, which holds no colour.
    std::uint32_t rgb(int x, int y) const { return pixel(x, y) & 0xFFFFFF; }

    std::optional<Window> window;
    SDL_Window* handle = nullptr;
    std::vector<std::string> happened;
};

TEST_F(WindowTest, FitsTheDesktopAndKeepsTheStageInShapeWhenResized) {
    // The stage of 720 by 1280 is scaled by 0.5625, which gives 405 by 720 and stays below the
    // desktop's 768 rows.
    EXPECT_EQ(SDL_GetWindowSurface(handle)->w, 405);
    EXPECT_EQ(SDL_GetWindowSurface(handle)->h, 720);

    std::vector<Vec2> touches;
    scene->add(make<ColorLayer>(RED, Size{100, 100})).onTouch({.began = [&](Vec2 point) {
        touches.push_back(point);
        return true;
    }});
    // 560 by 640 allows a scale of 640 / 1280 = 0.5, so the stage is 360 wide with bars of (560 -
    // 360) / 2 = 100 at the sides. Column 99 is the last of the bar and column 100 the first of
    // the stage.
    play({[&] { SDL_SetWindowSize(handle, 560, 640); },
          [&] {
              click(99, 639);
              click(100, 639);
          }});
    EXPECT_EQ(rgb(99, 639), 0x141A3FU);
    EXPECT_EQ(rgb(100, 639), 0xFF0000U);
    // The click on the bar gives no touch. The other hits the middle of the lowest left pixel,
    // half a pixel from both edges, and 0.5 / 0.5 = 1 in stage units.
    EXPECT_THAT(touches, ElementsAre(Vec2{1, 1}));
}

TEST_F(WindowTest, DrawsOnlyAfterAChange) {
    // The pixel written by hand survives as long as nothing is drawn, so finding it two steps
    // later proves that the quiet frames left the window alone. The blue layer then has to
    // overwrite it.
    play({[] {}, [] {}, [&] { pixel(0, 0) = 0x123456; }, [] {},
          [&] {
              EXPECT_EQ(rgb(0, 0), 0x123456U);
              scene->add(make<ColorLayer>(BLUE, SCREEN));
          }});
    EXPECT_EQ(rgb(0, 0), 0x0000FFU);
}

TEST_F(WindowTest, WhatWasStretchedWhileZoomingIsDrawnSharpAtRest) {
    Node& label = scene->add(make<Label>("Sharp", TextStyle{.size = 60})).setPosition(SCREEN.centre());
    // No step follows the change of scale, so the sharp picture must appear without a further
    // change.
    play({[] {}, [&] { label.setScale(1.2F); }});

    // 0.5625 is 405 / 720, the scale of the window, so both pictures have the same pixels and can
    // be compared one by one.
    const std::vector<Color> still = Capture(0.5625F).pixels();
    for (int index = 0; const Color color : still) {
        // Compares the red channel only, which sits above the lower 16 bits. Index 406, for
        // example, is column 1 of row 1.
        ASSERT_EQ(rgb(index % 405, index / 405) >> 16, color.red) << index;
        ++index;
    }
}

TEST_F(WindowTest, ATouchEndsWhenTheButtonIsSeenUpThoughItsReleaseWasMissed) {
    std::vector<std::string> touch;
    const auto note = [&](const char* what) { return [&touch, what](Vec2) { touch.emplace_back(what); }; };
    scene->add(make<ColorLayer>(RED, SCREEN))
        .onTouch({.began =
                      [&](Vec2) {
                          touch.emplace_back("began");
                          return true;
                      },
                  .moved = note("moved"),
                  .ended = note("ended")});
    const auto motion = [](Uint32 buttons) {
        push({.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = 100, .y = 100}});
    };
    play({[&] {
        push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
        // The first motion has the button held and counts as a move. The next reports it up, which
        // must end the touch. The second such motion and the late release then find no touch to
        // end.
        motion(SDL_BUTTON_LMASK);
        motion(0);
        motion(0);
        push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}});
    }});
    EXPECT_THAT(touch, ElementsAre("began", "moved", "ended"));
}

TEST_F(WindowTest, PastesAndIgnoresAHeldEscape) {
    TextField& field = scene->add(make<TextField>(TextField::Options{.size = {400, 80}}));
    // The focus is set directly, so the paste has somewhere to go without a click.
    stage.setFocus(&field);
    scene->onBackKey([&] { happened.emplace_back("back"); });
    play({[&] {
        SDL_SetClipboardText("añil");
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}});
        push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
        // A held key repeats its key-down event with this mark, and only the first press may count
        // as going back.
        push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    }});
    EXPECT_EQ(field.text(), "añil");
    EXPECT_THAT(happened, ElementsAre("back"));
}

TEST_F(WindowTest, OnlyLeavingTheScreenIsTheBackgroundAndASignalEndsTheRun) {
    // The last step must not be reached: the signal has to be caught and end the run, where its
    // default action would kill the process.
    play({[] {
              // Reports of events are not what the window is: only its going away counts.
              for (const Uint8 kind : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED})
                  push({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
          },
          [this] { SDL_HideWindow(handle); }, [this] { SDL_ShowWindow(handle); }, [] { std::raise(SIGTERM); },
          [] { FAIL() << "still running"; }});
    EXPECT_THAT(happened, ElementsAre("background", "foreground"));
    // Hiding the window at the end of the run isn't reported as going to the background, or the
    // list above would have a third entry.
    EXPECT_EQ(SDL_GetWindowFlags(handle) & SDL_WINDOW_HIDDEN, SDL_WINDOW_HIDDEN) << "left on the screen after the run";
}

TEST_F(WindowTest, BroughtToTheFrontTheGameReturnsOnceAndLeavesAgainWithItsWindow) {
    // This desktop cannot restore a hidden window, as one that reports no restoring: the game is back regardless.
    play({[this] { window->bringToFront(); }, [this] { SDL_HideWindow(handle); }, [this] { window->bringToFront(); },
          [this] { SDL_ShowWindow(handle); }, [this] { SDL_HideWindow(handle); }, [] {}});
    EXPECT_THAT(happened, ElementsAre("foreground", "background", "foreground", "background"));
}

TEST_F(WindowTest, AWindowThatTheDesktopKeepsAwayIsTheBackgroundOnceItHasHadTimeToShow) {
    // Being brought to the front counts as a return at once. Since the window stays hidden, that
    // has to be taken back after a while, and only once.
    std::vector<std::function<void()>> steps{[] {}, [this] { SDL_HideWindow(handle); },
                                             [this] { window->bringToFront(); }};
    // More than a second of frames, with the window still hidden.
    steps.resize(steps.size() + 90, [] {});
    play(steps);
    EXPECT_THAT(happened, ElementsAre("background", "foreground", "background"));
}

// Does without the fixture, whose constructor would select the dummy driver. The variables stay
// unset for the rest of the process, which the fixture makes up for by setting the driver again.
TEST(WindowWithoutDisplay, SaysSo) {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        unsetenv(variable);
    EXPECT_THAT([] { Window({.designSize = SCREEN}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

} // namespace
} // namespace engine
