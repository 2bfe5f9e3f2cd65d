#include <cstdlib>
#include <iostream>

#include "backends/sdl/stage.h"
#include "desktop_platform.h"
#include "frame_clock.h"
#include "game/app/game_app.h"

namespace desktop {
namespace {

std::filesystem::path assetFolder() {
    const sdl::Handle<char, SDL_free> programFolder(SDL_GetBasePath());
    return std::filesystem::path(programFolder ? programFolder.get() : "") / "assets";
}

void play() {
    game::GameApp application;
    DesktopPlatform platform;
    sdl::Stage stage(application, platform, assetFolder());
    const engine::Engine& engine = stage.engine();

    FrameClock clock;
    while (!engine.hasQuit()) {
        const bool sleeps = !engine.framesRunning();
        stage.playFrame(clock.awaitFrame(engine.frameInterval()));
        if (sleeps) clock = {};  // time spent minimised is not played back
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
