#include "backends/sdl/stage.h"

#include <random>

#include "backends/sdl/events.h"

namespace sdl {
namespace {

constexpr engine::Size kLargestWindow{768, 1280};  // a tall phone's 3:5, at which the pictures show undistorted

}  // namespace

Stage::Stage(engine::Application& application, engine::Platform& platform, const std::filesystem::path& assetFolder)
    : window_(Window::onDisplay("Snack Kitchen", kLargestWindow, application.surfaceAttributes())),
      renderer_(window_),
      engine_(application, {.renderer = renderer_,
                            .audio = audio_,
                            .platform = platform,
                            .assetFolder = assetFolder,
                            .frameSize = window_.sizeInPixels(),
                            .seed = std::random_device()()}) {
    if (!engine_.launch()) throw std::runtime_error("the game did not launch");
}

void Stage::playFrame(engine::Duration elapsed) {
    deliverEvents(window_, audio_, engine_);
    if (!engine_.framesRunning()) return;
    engine_.step(elapsed);
    engine_.draw();
    window_.present();
}

}  // namespace sdl
