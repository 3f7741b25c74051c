/*
 * Opens the desktop window and draws the stage into it. `Video` chooses a driver and starts SDL's
 * video, and the constructor sizes the window to the desktop. From then on `present` fetches the
 * window's surface, `paint` fills the bars around the viewport and has the stage rendered inside
 * it, and the surface is shown. `viewportIn` serves both the painting and `stageToWindow`, so
 * input and picture agree on where the stage lies. Failing to open or draw in the window throws.
 */
#include "engine/backend/Screen.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/backend/Codec.h"
#include "engine/backend/Render.h"
#include "engine/backend/WindowState.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Color LETTERBOX{0x14, 0x1A, 0x3F};
/// In points; the desktop tells its real height only once the window is open.
constexpr int TITLE_BAR_HEIGHT = 48;
/// Of the design size.
constexpr float SMALLEST_SHARE = 0.25F;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing.
std::string usableDrivers() {
    std::string drivers = isSet("DISPLAY") ? "x11," : "";
    if (isSet("WAYLAND_DISPLAY"))
        drivers += "wayland,";
    if (drivers.empty())
        throw std::runtime_error("there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)");
    // Drops the trailing comma: "x11,wayland," becomes "x11,wayland", which SDL tries in that
    // order.
    drivers.pop_back();
    return drivers;
}

PixelSize scaled(Size size, float factor) {
    // At least 1, so that a tiny room or factor never gives an empty size.
    const auto side = [factor](float length) { return std::max(1, static_cast<int>(std::lround(length * factor))); };
    return {side(size.width), side(size.height)};
}

float factorToFit(Size size, PixelSize room) {
    return std::min(static_cast<float>(room.width) / size.width, static_cast<float>(room.height) / size.height);
}

// The design size, shrunk to fit the desktop but never enlarged. A design of 1600 by 1000 on a
// usable 1280 by 800 has 752 left below the title bar, so the factor is 0.752 and the window 1203
// by 752. The lower bound wins on a very small desktop, where the window may then stick out.
PixelSize firstSize(Size designSize) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return scaled(designSize, 1);
    const float fitting = factorToFit(designSize, {desktop.w, desktop.h - TITLE_BAR_HEIGHT});
    return scaled(designSize, std::clamp(fitting, SMALLEST_SHARE, 1.0F));
}

} // namespace

Screen::Video::Video() {
    // A driver named in the environment is left as it is. The hint must be set before the video
    // subsystem starts, which is when SDL picks its driver.
    if (!isSet("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, usableDrivers().c_str());
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
    // X11 takes the pixels through shared memory. Passing them through OpenGL costs a great deal without a GPU.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Screen::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen::Screen(const Window::Options& options) : designSize_(options.designSize) {
    const PixelSize size = firstSize(designSize_);
    // Created hidden, so that the smallest size and the icon are in place before it is first seen.
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_)
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    const PixelSize smallest = scaled(designSize_, SMALLEST_SHARE);
    SDL_SetWindowMinimumSize(window_.get(), smallest.width, smallest.height);
    if (!options.icon.empty())
        setIcon(options.icon);
    SDL_ShowWindow(window_.get());
}

// A name that is not found and a file that cannot be read both end up as empty content. Without an
// icon the window still opens, and the log tells of it.
void Screen::setIcon(const std::string& name) {
    const auto path = files().find(name);
    if (const Surface icon = loadSurface(path ? Files::read(*path).value_or("") : ""))
        SDL_SetWindowIcon(window_.get(), icon.get());
    else
        log("The icon {} is missing", name);
}

// The largest area of the design's proportions, centred. For a design of 400 by 300, a room of
// 1000 by 500 gives 667 by 500 at left 166, with bars at the sides.
PixelRect Screen::viewportIn(PixelSize room) const {
    const PixelSize size = scaled(designSize_, factorToFit(designSize_, room));
    return {(room.width - size.width) / 2, (room.height - size.height) / 2, size};
}

// The stage's y runs upwards and the window's downwards, hence the origin at the viewport's bottom
// and the negative scale. This measures the window in SDL's window units, while `present` works in
// the surface's pixels; the two can differ on a high-density display.
Transform Screen::stageToWindow() const {
    PixelSize room;
    SDL_GetWindowSize(window_.get(), &room.width, &room.height);
    const auto [left, top, size] = viewportIn(room);
    return {
        {static_cast<float>(left), static_cast<float>(top + size.height)},
        {static_cast<float>(size.width) / designSize_.width, static_cast<float>(-size.height) / designSize_.height}};
}

void Screen::paint(const Bitmap& target) const {
    const PixelRect viewport = viewportIn(target.size());
    if (viewport.size != target.size()) {
        const Painter cairo = target.painter();
        cairo_rectangle(cairo.get(), 0, 0, target.size().width, target.size().height);
        cairo_rectangle(cairo.get(), viewport.left, viewport.top, viewport.size.width, viewport.size.height);
        // The viewport lies inside both rectangles, so the even-odd rule leaves it out and fills
        // just the bars.
        cairo_set_fill_rule(cairo.get(), CAIRO_FILL_RULE_EVEN_ODD);
        setColor(cairo.get(), LETTERBOX);
        cairo_fill(cairo.get());
    }
    if (const Bitmap inside = target.part(viewport))
        renderStage(inside, Canvas::Purpose::Animation);
}

bool Screen::tell(const std::string& title, const std::string& text) const {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window_.get()) == 0;
}

void Screen::raise() {
    // Raising alone would not bring back a minimized window.
    SDL_RestoreWindow(window_.get());
    SDL_RaiseWindow(window_.get());
}

bool Screen::onScreen() const {
    return isOnScreen(window_.get());
}

void Screen::hide() {
    SDL_HideWindow(window_.get());
}

void Screen::present() {
    // Fetched anew for each frame, because SDL invalidates the surface when the window is resized.
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface)
        throw std::runtime_error(fmt::format("cannot draw in the window: {}", SDL_GetError()));

    const PixelSize size{surface->w, surface->h};
    // This format matches the bitmap's own layout, so the stage is drawn straight into the
    // surface's memory. For other formats it is drawn into a bitmap of its own and converted.
    if (surface->format->format == SDL_PIXELFORMAT_XRGB8888) {
        paint({static_cast<std::uint8_t*>(surface->pixels), size, surface->pitch, Bitmap::Kind::Opaque});
    } else {
        const Bitmap frame(size, Bitmap::Kind::Opaque);
        paint(frame);
        SDL_ConvertPixels(size.width, size.height, SDL_PIXELFORMAT_XRGB8888, frame.pixels(), frame.stride(),
                          surface->format->format, surface->pixels, surface->pitch);
    }
    SDL_UpdateWindowSurface(window_.get());
}

} // namespace engine
