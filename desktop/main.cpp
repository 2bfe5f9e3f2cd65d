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

void sayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// On a machine without a sound card, the system's sound library would bury our own lines under its complaints.
void hushSoundLibrary() {
    void* const library = SDL_LoadObject("libasound.so.2");  // kept for good: the handler would go with it
    void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&sayNothing))>(setHandler)(sayNothing);
}

void play() {
    hushSoundLibrary();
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
