#include "engine/Window.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/backend/DesktopInput.h"
#include "engine/backend/MessageText.h"
#include "engine/backend/Screen.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using std::chrono::steady_clock;

constexpr std::chrono::microseconds FRAME{16'667};
/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr Seconds LONGEST_FRAME{0.25};
/// Characters in a line of a message box, which does not wrap its lines itself.
constexpr std::size_t MESSAGE_WIDTH = 64;
/// How long a desktop may take to show the window that the game brought to the front.
constexpr std::chrono::seconds SHOWING_TIME{1};

} // namespace

struct Window::Desktop {
    explicit Desktop(const Options& options) : screen(options) {}

    Screen screen;
    DesktopInput input;
};

Window::Window(const Options& options) : desktop_(std::make_unique<Desktop>(options)) {}

Window::~Window() = default;

void Window::run(const Callbacks& callbacks) {
    Instant last = steady_clock::now();
    Instant due = last;
    while (open_ && !stage().hasQuit()) {
        const Instant now = steady_clock::now();
        callbacks.frame(std::min<Seconds>(now - std::exchange(last, now), LONGEST_FRAME));
        followScreen(callbacks);
        desktop_->input.followFocus(desktop_->screen.stageToWindow());
        if (onScreen_ && stage().takeNeedsDrawing()) {
            desktop_->screen.present();
            if (!std::exchange(shownOnce_, true))
                log("The window shows its first picture");
            // What is drawn before the window is on the desktop is lost; what is drawn after it was exposed is seen.
            seen_ = seen_ || exposed_;
        }
        if (seen_)
            for (const auto& [title, text] : std::exchange(messages_, {}))
                desktop_->screen.tell(title, wrapped(text, MESSAGE_WIDTH));

        due = std::max(due + FRAME, steady_clock::now());
        handleEventsUntil(due);
    }
    desktop_->screen.hide();
}

void Window::followScreen(const Callbacks& callbacks) {
    // Asked of the display every frame: a window restored by the program itself, or by another, reports nothing
    // reliable through SDL's events, with or without a window manager.
    const bool onScreen = desktop_->screen.onScreen();
    const bool changed = std::exchange(onScreen_, onScreen) != onScreen;
    if (changed && onScreen)
        stage().invalidate();
    // Brought to the front, the game is there even before its window shows again, and next leaves with the window; or
    // with a desktop that keeps the window away, once it has had its time to show it.
    const bool keptAway = showBy_ && steady_clock::now() >= *showBy_;
    if (onScreen || keptAway)
        showBy_.reset();
    if (std::exchange(frontWanted_, false)) {
        inFront_ = true;
        showBy_ = steady_clock::now() + SHOWING_TIME;
        if (callbacks.foreground)
            callbacks.foreground();
    } else if ((changed || keptAway) && onScreen != inFront_) {
        inFront_ = onScreen;
        if (const auto& told = onScreen ? callbacks.foreground : callbacks.background)
            told();
    }
}

void Window::bringToFront() {
    desktop_->screen.raise();
    frontWanted_ = true;
}

void Window::tell(const std::string& title, const std::string& text) {
    messages_.emplace_back(title, text);
}

bool tell(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), wrapped(text, MESSAGE_WIDTH).c_str(),
                                    nullptr) == 0;
}

void Window::handleEventsUntil(Instant deadline) {
    const auto millisecondsLeft = [deadline] {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
        return std::max(0, static_cast<int>(left.count()));
    };
    SDL_Event event;
    while (open_ && SDL_WaitEventTimeout(&event, millisecondsLeft())) {
        // SDL reports SIGINT and SIGTERM this way too.
        if (event.type == SDL_QUIT)
            close();
        else if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event.window.event);
        else if (auto input = desktop_->input.translate(event, desktop_->screen.stageToWindow().inverse()))
            stage().post(std::move(*input));
    }
}

void Window::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_EXPOSED:
        exposed_ = true;
        stage().invalidate();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        stage().invalidate();
        break;
    default:
        break;
    }
}

} // namespace engine
