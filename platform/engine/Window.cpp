#include "engine/Window.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/backend/DesktopInput.h"
#include "engine/backend/Screen.h"

#include <algorithm>

namespace engine {
namespace {

using std::chrono::steady_clock;

constexpr std::chrono::microseconds FRAME{16'667};
/// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr Seconds LONGEST_FRAME{0.25};
/// Characters in a line of a message box, which does not wrap its lines itself.
constexpr std::size_t MESSAGE_WIDTH = 64;

std::size_t characters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// Breaks the lines at spaces; a word longer than a line, such as a path, stays whole.
std::string wrapped(std::string_view text) {
    std::string lines;
    std::size_t column = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (column > 0 && column + 1 + characters(word) > MESSAGE_WIDTH) {
            lines += '\n';
            column = 0;
        } else if (column > 0) {
            lines += ' ';
            ++column;
        }
        lines += word;
        column += characters(word);
        if (end < text.size() && text[end] == '\n') {
            lines += '\n';
            column = 0;
        }
        start = end + 1;
    }
    return lines;
}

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
        // Without a window manager a restored window reports nothing, and with one the report comes later, if at all.
        if (std::exchange(frontWanted_, false)) {
            minimised_ = false;
            if (callbacks.foreground)
                callbacks.foreground();
        }
        desktop_->input.followFocus(desktop_->screen.stageToWindow());
        if (!minimised_ && stage().takeNeedsDrawing()) {
            desktop_->screen.present();
            if (!std::exchange(shownOnce_, true))
                log("The window shows its first picture");
            // What is drawn before the window is on the desktop is lost; what is drawn after it was exposed is seen.
            seen_ = seen_ || exposed_;
        }
        if (seen_)
            for (const auto& [title, text] : std::exchange(messages_, {}))
                desktop_->screen.tell(title, wrapped(text));

        due = std::max(due + FRAME, steady_clock::now());
        handleEventsUntil(due, callbacks);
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
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), wrapped(text).c_str(), nullptr) == 0;
}

void Window::handleEventsUntil(Instant deadline, const Callbacks& callbacks) {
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
            handleWindowEvent(event.window.event, callbacks);
        else if (auto input = desktop_->input.translate(event, desktop_->screen.stageToWindow().inverse()))
            stage().post(std::move(*input));
    }
}

void Window::handleWindowEvent(int kind, const Callbacks& callbacks) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!std::exchange(minimised_, true) && callbacks.background)
            callbacks.background();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        if (std::exchange(minimised_, false) && callbacks.foreground)
            callbacks.foreground();
        stage().invalidate();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        exposed_ = true;
        stage().invalidate();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        stage().invalidate();
        break;
    default:
        break;
    }
}

} // namespace engine
