/*
 * Runs an application frame by frame for a host, and lets other code reach the one engine through
 * free functions. These use a pointer that the constructor sets and the destructor clears, so all
 * but visibleSize() and runOnEngineThread() need a living engine. launch() belongs before the
 * first step(), as it applies the scene changes that the application asks for at its start.
 */
#include "engine/engine.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr Duration kLongStall = std::chrono::milliseconds(250);

Engine* theEngine = nullptr;

// Not the engine's own, since another thread may post while the engine comes or goes.
std::mutex postedTasksMutex;
std::vector<std::function<void()>> postedTasks;

// Empties the list and frees the lock before a task runs. A task may therefore post another, which
// waits for the next frame; under the lock it would deadlock.
std::vector<std::function<void()>> takePostedTasks() {
    const std::scoped_lock lock(postedTasksMutex);
    return std::exchange(postedTasks, {});
}

}  // namespace

Engine::Engine(Application& application, Host host)
    : application_(application),
      host_(std::move(host)),
      assets_(host_.assetFolder, host_.renderer),
      random_(host_.seed),
      visibleSize_(host_.frameSize) {
    if (theEngine) throw std::logic_error("only one engine can exist at a time");
    theEngine = this;
}

Engine::~Engine() {
    theEngine = nullptr;
}

bool Engine::launch() {
    if (!application_.finishLaunching(*this)) return false;
    changeScenes();
    return true;
}

void Engine::step(Duration elapsed) {
    // Input is dropped while frames are stopped, but posted tasks stay queued until they run
    // again.
    if (!framesRunning()) return input_.discardQueue();
    for (const auto& task : takePostedTasks()) task();

    const bool wasSettled = scenes_.isSettled();
    scenes_.advance(elapsed > kLongStall ? frameInterval_ : elapsed);
    if (!wasSettled && scenes_.isSettled()) assets_.closeUnusedImages();  // a transition has ended
    input_.deliver(scenes_);
    changeScenes();
}

void Engine::changeScenes() {
    if (!scenes_.hasPendingChange()) return;
    // Ends the touch while the scenes that were receiving it are still in place.
    input_.endTouch();
    scenes_.applyChanges(host_.sceneStarted);
    assets_.closeUnusedImages();
}

void Engine::draw() {
    drawList_.clear(visibleSize_);
    scenes_.draw(drawList_);
    host_.renderer.draw(drawList_);
}

void Engine::enterBackground() {
    // A repeated call does nothing, so the application hears of each trip to the background once.
    if (std::exchange(inBackground_, true)) return;
    input_.discardQueue();
    input_.endTouch();
    application_.enterBackground(*this);
}

void Engine::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    input_.discardQueue();
    application_.enterForeground(*this);
}

Assets& assets() {
    return theEngine->assets_;
}

Audio& audio() {
    return theEngine->host_.audio;
}

Platform& platform() {
    return theEngine->host_.platform;
}

SceneStack& scenes() {
    return theEngine->scenes_;
}

Size visibleSize() {
    return theEngine ? theEngine->visibleSize_ : Size{};
}

int randomNumber(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(theEngine->random_);
}

void quit() {
    theEngine->hasQuit_ = true;
}

void runOnEngineThread(std::function<void()> task) {
    const std::scoped_lock lock(postedTasksMutex);
    postedTasks.push_back(std::move(task));
}

}  // namespace engine
