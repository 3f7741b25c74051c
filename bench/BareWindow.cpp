// The least that a desktop program can do to show a picture: what the game's start and frames are measured against.
// It opens a 720 × 1280 window, draws one opaque picture into it the way the game does, without OpenGL, and says
// "shown" once it is on the screen. Then it shows the picture again and again, and prints the time of each frame in
// microseconds on one line, and its own peak memory in KiB on the next.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
constexpr int FRAMES = 300;

long peakMemoryKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    return -1;
}

bool show(SDL_Window* window, SDL_Surface* picture) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    return surface && SDL_BlitSurface(picture, nullptr, surface, nullptr) == 0 && SDL_UpdateWindowSurface(window) == 0;
}

} // namespace

int main(int /*argc*/, char** /*argv*/) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!window || !picture || SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 0x2B, 0x3A, 0x8C)) != 0 ||
        !show(window, picture)) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("shown\n");
    std::fflush(stdout);

    std::vector<double> frames;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_PumpEvents();
        show(window, picture);
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("frames");
    for (const double frame : frames)
        std::printf(" %.1f", frame);
    std::printf("\nmemory %ld\n", peakMemoryKiB());

    SDL_FreeSurface(picture);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
