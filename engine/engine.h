#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/application.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "engine/renderer.h"
#include "engine/scene_stack.h"
#include "engine/services.h"

namespace engine {

/// What the program round the engine fills its seams with. All three must outlive the engine.
struct Host {
    Renderer& renderer;
    Audio& audio;
    Platform& platform;
    std::filesystem::path assetFolder;
    Size frameSize;  ///< of the device's screen or window, in pixels
    std::uint32_t seed = 1;
    std::function<void(const Scene&)> sceneStarted;  ///< optional; also told when a scene runs again after a pop
};

/// Runs one application. The host owns the frame loop, and pushes time and input in. One engine exists at a time.
class Engine {
public:
    Engine(Application& application, Host host);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // For the host.

    /// False if the application gave up.
    bool launch();
    /// One frame: posted tasks, `elapsed` of game time, input, changes of scene. A long stall counts as one interval.
    void step(Duration elapsed);
    /// Hands the frame's picture to the renderer.
    void draw();
    void enterBackground();
    void enterForeground();
    Input& input() { return input_; }
    Duration frameInterval() const { return frameInterval_; }
    /// Whether step() does anything; if not, the host may sleep until its next event.
    bool framesRunning() const { return framesRunning_ && !hasQuit_; }
    bool hasQuit() const { return hasQuit_; }

    // For the application.

    Size frameSize() const { return host_.frameSize; }
    /// The space that scenes are laid out in. Each axis is stretched on its own to fill the screen.
    void setDesignSize(Size size) { visibleSize_ = size; }
    void setFrameInterval(Duration interval) { frameInterval_ = interval; }
    void stopFrames() { framesRunning_ = false; }
    void startFrames() { framesRunning_ = true; }

private:
    friend Assets& assets();
    friend Audio& audio();
    friend Platform& platform();
    friend SceneStack& scenes();
    friend Size visibleSize();
    friend int randomNumber(int lowest, int highest);
    friend void quit();

    void changeScenes();

    Application& application_;
    Host host_;
    Assets assets_;
    SceneStack scenes_;
    Input input_;
    DrawList drawList_;
    std::mt19937 random_;
    Size visibleSize_;
    Duration frameInterval_ = Duration::ofSeconds(1.0 / 60);
    bool framesRunning_ = true;
    bool inBackground_ = false;
    bool hasQuit_ = false;
};

}  // namespace engine
