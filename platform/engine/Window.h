#pragma once

// The desktop window. It shows the stage, scaled to fit, and turns the mouse and the keyboard into the stage's input.

#include "engine/Clock.h"
#include "engine/Geometry.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Window {
public:
    struct Options {
        std::string title;
        /// A picture file among the assets; empty for none.
        std::string icon;
        /// That of the stage. The window opens as large as fits the desktop in this shape, but no larger than this.
        Size designSize;
    };

    struct Callbacks {
        /// Sixty times a second, also in the background. It is for this callback to advance the stage.
        std::function<void(Seconds elapsed)> frame;
        /// The window has left the screen (minimised, or unmapped in any other way), or has come back, however it
        /// came back. Losing the keyboard is neither.
        std::function<void()> background;
        std::function<void()> foreground;
    };

    /// Throws a `std::runtime_error` that says why when there is no display.
    explicit Window(const Options& options);
    ~Window();

    /// Returns when the window is closed, on SIGINT or SIGTERM, or after `close`, with the window off the screen.
    /// Draws only after a change.
    void run(const Callbacks& callbacks);
    void close() { open_ = false; }
    /// Restores and raises the window, as a click on a notification does. The foreground callback follows once, at
    /// the end of the frame, whether or not the window was minimised.
    void bringToFront();
    /// A message that the player has to close, in a dialog of the desktop over the window, which shows it at the end
    /// of the frame, or as soon as the window shows the game. The game stands still until it is closed.
    void tell(const std::string& title, const std::string& text);

private:
    using Instant = std::chrono::steady_clock::time_point;
    struct Desktop;

    void handleEventsUntil(Instant deadline);
    void handleWindowEvent(int kind);
    /// Tells the game when the window has left the screen or come back.
    void followScreen(const Callbacks& callbacks);

    std::unique_ptr<Desktop> desktop_;
    bool open_ = true;
    /// What the game was last told: that it is in the foreground.
    bool inFront_ = true;
    /// Whether the window was on the screen when last looked at; it is not, until it has been mapped.
    bool onScreen_ = false;
    bool frontWanted_ = false;
    /// When the window brought to the front should be on the screen at the latest.
    std::optional<Instant> showBy_;
    bool shownOnce_ = false;
    bool exposed_ = false;
    /// A picture has been drawn since the window came on the desktop.
    bool seen_ = false;
    std::vector<std::pair<std::string, std::string>> messages_;
};

/// A message in a dialog of the desktop, before there is a window or without one. Returns once it is closed; false,
/// at once, when the desktop cannot show it.
bool tell(const std::string& title, const std::string& text);

} // namespace engine
