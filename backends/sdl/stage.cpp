#include "backends/sdl/stage.h"

#include <random>

#include "backends/sdl/events.h"
#include "backends/sdl/phone_screen.h"

namespace sdl {
namespace {

constexpr const char* kIcon = "icon.png";

}  // namespace

Stage::Stage(engine::Application& application, engine::Platform& platform, const std::filesystem::path& assetFolder)
    : window_(Window::onDisplay("Snack Kitchen", kPhoneScreen, application.surfaceAttributes())),
      renderer_(window_),
      engine_(application, {.renderer = renderer_,
                            .audio = audio_,
                            .platform = platform,
                            .assetFolder = assetFolder,
                            .frameSize = sizeOf(phoneScreenIn(window_.sizeInPixels())),
                            .seed = std::random_device()()}) {
    if (!engine_.launch()) throw std::runtime_error("the game did not launch");
    // Only now, so that a folder without assets is still reported by the first file that the game itself loads.
    window_.setIcon(decodePng({kIcon, {}, engine::assets().read(kIcon)}));
}

void Stage::playFrame(engine::Duration elapsed) {
    deliverEvents(window_, audio_, engine_);
    if (!engine_.framesRunning()) return;
    engine_.step(elapsed);
    engine_.draw();
    window_.present();
}

}  // namespace sdl
