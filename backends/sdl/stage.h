#pragma once

#include "backends/sdl/audio.h"
#include "backends/sdl/renderer.h"
#include "backends/sdl/window.h"
#include "engine/engine.h"

namespace sdl {

/// An application launched in a window, with sound. The program round it only has to keep time.
class Stage {
public:
    /// Throws if there is no display, or if the application does not launch.
    Stage(engine::Application& application, engine::Platform& platform, const std::filesystem::path& assetFolder);

    /// Takes the waiting events, then plays and shows one frame. While minimised it sleeps until an event instead.
    void playFrame(engine::Duration elapsed);
    const engine::Engine& engine() const { return engine_; }

private:
    Window window_;
    Renderer renderer_;
    Audio audio_;
    engine::Engine engine_;
};

}  // namespace sdl
