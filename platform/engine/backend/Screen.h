#pragma once

// The SDL window as a place to show the stage: where the stage lies in it, and getting its pixels there.

#include "engine/Window.h"
#include "engine/backend/Bitmap.h"

#include <SDL.h>

namespace engine {

class Screen {
public:
    explicit Screen(const Window::Options& options);

    void present();
    /// Restores the window when it is minimised, puts it above the others and gives it the keyboard.
    void raise();
    /// Whether the window is on the screen: mapped and viewable, however it got there or went away.
    bool onScreen() const;
    /// Takes the window off the screen at once, while the program still has some work to finish.
    void hide();
    /// A message in a dialog over the window, which returns once the player has closed it.
    bool tell(const std::string& title, const std::string& text) const;
    /// From design pixels to the window's points, which are counted from its top left.
    Transform stageToWindow() const;

private:
    /// SDL's video system, for as long as it lives.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    /// The largest rectangle of the stage's shape, in the middle of that room.
    PixelRect viewportIn(PixelSize room) const;
    void setIcon(const std::string& name);
    void paint(const Bitmap& target) const;

    Size designSize_;
    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, &SDL_DestroyWindow};
};

} // namespace engine
