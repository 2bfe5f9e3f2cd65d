#include <cstdlib>
#include <iostream>
#include <random>

#include "backends/sdl/events.h"
#include "backends/sdl/renderer.h"
#include "desktop_platform.h"
#include "frame_clock.h"
#include "game/app/game_app.h"

namespace desktop {
namespace {

constexpr engine::Size kLargestWindow{768, 1280};  // a tall phone's 3:5, at which the pictures show undistorted

std::filesystem::path assetFolder() {
    const sdl::Handle<char, SDL_free> programFolder(SDL_GetBasePath());
    return std::filesystem::path(programFolder ? programFolder.get() : "") / "assets";
}

void play() {
    game::GameApp application;
    sdl::Window window = sdl::Window::onDisplay("Snack Kitchen", kLargestWindow, application.surfaceAttributes());
    sdl::Renderer renderer(window);
    sdl::Audio audio;
    DesktopPlatform platform;
    engine::Engine engine(application, {.renderer = renderer,
                                        .audio = audio,
                                        .platform = platform,
                                        .assetFolder = assetFolder(),
                                        .frameSize = window.sizeInPixels(),
                                        .seed = std::random_device()()});
    if (!engine.launch()) throw std::runtime_error("the game did not launch");

    FrameClock clock;
    while (!engine.hasQuit()) {
        const engine::Duration elapsed = clock.awaitFrame(engine.frameInterval());
        const bool sleeps = !engine.framesRunning();
        sdl::deliverEvents(window, audio, engine);
        if (sleeps) clock = {};  // time spent minimised is not played back
        if (!engine.framesRunning()) continue;
        engine.step(elapsed);
        engine.draw();
        window.present();
    }
}

}  // namespace
}  // namespace desktop

int main() {
    try {
        desktop::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << "snack-kitchen: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
