#include "backends/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sdl {
namespace {

engine::Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

void askForOpenGlEs2(const engine::SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.samples);
}

}  // namespace

engine::Size fittedToDisplay(engine::Size largest, engine::Size room) {
    constexpr double kShareOfDisplay = 0.9;  // leaves room for the title bar
    const int width = static_cast<int>(largest.width);
    const int height = static_cast<int>(largest.height);
    // How many of the least size of that shape make up `largest`: 256 of 3 by 5 make 768 by 1280.
    const int steps = std::gcd(width, height);
    const int stepWidth = width / steps;
    const int stepHeight = height / steps;
    // Straight from the room, with no scale in between whose rounding could leave a whole number of steps one short.
    const double fit = std::min({kShareOfDisplay * room.width / stepWidth, kShareOfDisplay * room.height / stepHeight,
                                 static_cast<double>(steps)});
    const auto taken = static_cast<float>(std::max(1.0, std::floor(fit)));
    return {taken * static_cast<float>(stepWidth), taken * static_cast<float>(stepHeight)};
}

// Hints give way to SDL's environment variables, so a user can still choose the drivers.
Window Window::onDisplay(const char* title, engine::Size largest, const engine::SurfaceAttributes& attributes) {
    // Left to choose, SDL would answer a missing display with a window that nobody can see.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Where the drivers are broken, EGL fails and lets us fall back; GLX ends the program.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Window window;
    SDL_Rect room;
    const engine::Size size =
        SDL_GetDisplayUsableBounds(0, &room) == 0 ? fittedToDisplay(largest, sizeOf(room.w, room.h)) : largest;
    window.open(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, attributes);
    return window;
}

Window Window::offscreen(engine::Size pixels, const engine::SurfaceAttributes& attributes) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event that Ctrl-C becomes
    Window window;
    window.open("", pixels, 0, attributes);
    return window;
}

Window::Window() : video_(std::make_unique<Subsystem>(SDL_INIT_VIDEO)) {
    if (!video_->running()) throw Error("there is no display to open a window on");
}

void Window::open(const char* title, engine::Size size, Uint32 flags, const engine::SurfaceAttributes& attributes) {
    const auto opens = [&](Uint32 withFlags) {
        window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       static_cast<int>(size.width), static_cast<int>(size.height), withFlags));
        if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        return renderer_ != nullptr;
    };
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // naming a driver would switch it off
    askForOpenGlEs2(attributes);
    if (opens(flags | SDL_WINDOW_OPENGL)) return;

    window_.reset();
    SDL_GL_ResetAttributes();
    if (!opens(flags)) throw Error("cannot open a window");
}

engine::Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return sizeOf(width, height);
}

engine::Size Window::sizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return sizeOf(width, height);
}

void Window::setIcon(Bitmap picture) {
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        picture.pixels.data(), picture.width, picture.height, 32, picture.bytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw Error("cannot make the window's icon");
    SDL_SetWindowIcon(window_.get(), surface.get());  // which keeps a copy
}

Bitmap Window::capture() const {
    const engine::Size pixels = sizeInPixels();
    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.bytesPerRow()) !=
        0) {
        throw Error("cannot read the picture back");
    }
    return bitmap;
}

}  // namespace sdl
