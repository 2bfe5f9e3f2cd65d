// The native methods of snackkitchen/Game.java.

#include <iostream>
#include <memory>
#include <stdexcept>

#include "backends/jni/platform.h"
#include "backends/sdl/stage.h"
#include "game/app/game_app.h"

namespace {

// start() fills it, and may do so again during a game. launch() insists on it, because
// CurrentDelegate uses it without a check.
std::unique_ptr<engine::Application> delegate;

/// What the engine holds on to, since the delegate itself may be replaced while the game runs.
class CurrentDelegate : public engine::Application {
public:
    bool finishLaunching(engine::Engine& engine) override { return delegate->finishLaunching(engine); }
    void enterBackground(engine::Engine& engine) override { delegate->enterBackground(engine); }
    void enterForeground(engine::Engine& engine) override { delegate->enterForeground(engine); }
    engine::SurfaceAttributes surfaceAttributes() const override { return delegate->surfaceAttributes(); }
};

struct LaunchedGame {
    LaunchedGame(JNIEnv& java, jstring assetFolder, jstring writableFolder)
        : platform(java, jni::textOf(java, writableFolder)),
          stage(application, platform, jni::textOf(java, assetFolder)) {}

    // The order of these members matters: the stage is built from the other two, so it comes last
    // and is destroyed first.
    CurrentDelegate application;
    jni::Platform platform;
    sdl::Stage stage;
};

std::unique_ptr<LaunchedGame> launched;

/// No C++ exception may unwind through Java's frames.
void throwingToJava(JNIEnv& java, const auto& work) {
    try {
        work();
    } catch (const std::exception& fault) {
        // This only leaves the exception pending; the native method still runs to its end, and
        // Java sees it on return.
        java.ThrowNew(java.FindClass("java/lang/RuntimeException"), fault.what());
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_snackkitchen_Game_start(JNIEnv*, jclass) {
    std::clog << "debug main: " << __func__ << '\n';
    delegate = std::make_unique<game::GameApp>();
}

JNIEXPORT void JNICALL Java_snackkitchen_Game_launch(JNIEnv* java, jclass, jstring assetFolder,
                                                     jstring writableFolder) {
    throwingToJava(*java, [&] {
        if (!delegate || launched) throw std::logic_error("launch() comes once, after start()");
        // If the constructor throws, launched stays empty and launch() may be tried again.
        launched = std::make_unique<LaunchedGame>(*java, assetFolder, writableFolder);
    });
}

JNIEXPORT jboolean JNICALL Java_snackkitchen_Game_step(JNIEnv* java, jclass, jdouble elapsedSeconds) {
    // Stays false when the frame throws, so a failed step also reads as the end.
    bool goesOn = false;
    throwingToJava(*java, [&] {
        if (!launched) throw std::logic_error("step() comes after launch()");
        launched->stage.playFrame(engine::Duration::ofSeconds(elapsedSeconds));
        // Asked after the frame, so that a quit during it counts at once.
        goesOn = !launched->stage.engine().hasQuit();
    });
    return goesOn;
}

JNIEXPORT void JNICALL Java_snackkitchen_Game_close(JNIEnv*, jclass) {
    // Does nothing if there is no game. The delegate stays, so launch() can follow without another
    // start().
    launched.reset();
}
}
