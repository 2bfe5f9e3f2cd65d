#pragma once

#include <span>

#include "engine/engine.h"
#include "game/app/game_app.h"
#include "tools/headless/event_log.h"
#include "tools/headless/recording_audio.h"
#include "tools/headless/recording_platform.h"

namespace headless {

constexpr engine::Duration kFrame = engine::Duration::ofSeconds(1.0 / 60);
/// The device's screen, in pixels, unless a game is told of another.
constexpr engine::Size kScreen{576, 960};

class Game;

struct Options {
    std::uint32_t seed = 1;
    engine::Size screen = kScreen;  ///< the device's, in pixels
    int banner = 0;                 ///< its height, in pixels
    std::filesystem::path assets = SNACK_ASSETS;
    engine::Renderer* renderer = nullptr;       ///< optional; must outlive the game
    engine::Audio* audio = nullptr;             ///< likewise; takes the place of the recording one
    std::function<void(const Event&)> onEvent;  ///< optional; told of each event as it happens
    std::function<void(Game&)> afterFrame;      ///< optional
};

/// The real game without a window or a sound device, one exact frame at a time. One can exist at a time.
class Game {
public:
    /// Launches, with the game's globals as in a new process.
    explicit Game(Options options = {});

    /// Skips to a scene in place of all others. No time passes.
    void startAt(engine::Scene scene);

    void step();
    /// To the nearest whole frame.
    void wait(engine::Duration time);

    // Each of these takes one frame. Points are on the screen, in the design space.
    void down(engine::Point point);
    void move(engine::Point point);
    void up();
    void back();
    void background();
    void foreground();

    /// Hands the present picture to the renderer. Nothing else draws.
    void draw() { engine_.draw(); }

    engine::Duration now() const { return log_.now; }
    bool hasQuit() const { return engine_.hasQuit(); }
    /// During a transition, the scene that is coming.
    const engine::Scene& scene() const { return *engine::scenes().running(); }
    const RecordingAudio& audio() const { return audio_; }
    RecordingPlatform& platform() { return platform_; }

    /// All since launch or since the last take, oldest first.
    std::span<const Event> events() const { return log_.events; }
    /// Empties events(), and gives what() of each.
    std::vector<std::string> takeEvents();

private:
    std::function<void(Game&)> afterFrame_;
    EventLog log_;
    RecordingAudio audio_{log_};
    RecordingPlatform platform_;
    engine::BlindRenderer blind_;
    game::GameApp application_;
    engine::Engine engine_;
};

}  // namespace headless
