#include "tools/headless/game.h"

#include <utility>

#include "game/app/globals.h"
#include "game/platform/ad_bridge.h"

namespace headless {
namespace {

/// The game itself is launched once in a process and never needs this.
void resetGlobals() {
    using namespace game;
    MUSIC = RECEPIENO = LEVEL = 1;
    isLevelNo = BtnPosI5 = ToolPosI5 = 0;
    SCALE_RATIO = SCALE_RATIO_X = SCALE_RATIO_Y = Device_Resosultion_Height = 0;
    iPhone5 = false;
    WinSize = ResolutionSize = {};
    LSVidChk = {};
    recepie1btnadd = recepie2btnadd = recepie3btnadd = recepie4btnadd = {};
    native_available = false;
    listener = nullptr;
}

}  // namespace

Game::Game(Options options)
    : afterFrame_(std::move(options.afterFrame)),
      log_{.listener = std::move(options.onEvent)},
      platform_(log_, options.banner),
      engine_(application_, {.renderer = options.renderer ? *options.renderer : blind_,
                             .audio = options.audio ? *options.audio : audio_,
                             .platform = platform_,
                             .assetFolder = options.assets,
                             .frameSize = options.screen,
                             .seed = options.seed,
                             .sceneStarted = [this](const engine::Scene& scene) {
                                 log_.record(Event::Kind::scene, std::string(scene.name));
                             }}) {
    // Must come before launch(), or the game would start with what an earlier Game in this process
    // left in its globals.
    resetGlobals();
    if (!engine_.launch()) throw std::runtime_error("the game did not launch");
}

void Game::startAt(engine::Scene scene) {
    engine::scenes().replaceAll(std::move(scene));
    // A step of no length lets the engine act on the replaced scene while log_.now stands still.
    // It bypasses step(), so afterFrame_ is not called.
    engine_.step({});
}

void Game::step() {
    if (hasQuit()) return;
    // The clock goes first, so that whatever the engine logs during the frame bears the time of
    // its end.
    log_.now += kFrame;
    engine_.step(kFrame);
    // Logged once at most, since step() returns at the top after the game has quit.
    if (hasQuit()) log_.record(Event::Kind::quit);
    if (afterFrame_) afterFrame_(*this);
}

void Game::wait(engine::Duration time) {
    // Adding half a frame before the division rounds to the nearest: 0.04 s is 2.4 frames and
    // gives 2, while 0.045 s is 2.7 and gives 3. Less than half a frame gives none.
    const std::int64_t frames = (time.ticks() + kFrame.ticks() / 2) / kFrame.ticks();
    for (std::int64_t frame = 0; frame < frames && !hasQuit(); ++frame) step();
}

void Game::down(engine::Point point) {
    engine_.input().touchDown(point);
    step();
}

void Game::move(engine::Point point) {
    engine_.input().touchMove(point);
    step();
}

void Game::up() {
    engine_.input().touchUp();
    step();
}

void Game::back() {
    engine_.input().releaseKey(engine::Key::back);
    step();
}

void Game::background() {
    engine_.enterBackground();
    step();
}

void Game::foreground() {
    engine_.enterForeground();
    step();
}

std::vector<std::string> Game::takeEvents() {
    std::vector<std::string> lines;
    for (const Event& event : std::exchange(log_.events, {})) lines.push_back(event.what());
    return lines;
}

}  // namespace headless
