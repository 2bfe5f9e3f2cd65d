/*
 * Sets up the globals, frame rate, music and banner before the first scene, halts frames and music
 * in the background, and makes room for the banner in squeezed layers.
 */
#include "game/app/game_app.h"

#include "engine/engine.h"
#include "game/app/globals.h"
#include "game/common/layout.h"
#include "game/common/sounds.h"
#include "game/platform/ad_bridge.h"
#include "game/scenes/loading_screen.h"

namespace game {

bool GameApp::finishLaunching(Engine& engine) {
    // Read before the design size is set, so this is still the device's size.
    WinSize = visibleSize();
    ResolutionSize = engine.frameSize();
    Device_Resosultion_Height = ResolutionSize.height;
    engine.setDesignSize(kDesignSize);
    engine.setFrameInterval(1.0s / 60);
    audio().playMusic("BG.mp3");
    audio().setMusicVolume(kMusicVolume);
    iPhone5 = true;
    AdBridge::Show_Banner_Top();
    scenes().replace(LoadingScreen::createScene());
    return true;
}

void GameApp::enterBackground(Engine& engine) {
    engine.stopFrames();
    audio().pauseMusic();
}

void GameApp::enterForeground(Engine& engine) {
    engine.startFrames();
    audio().resumeMusic();
}

SurfaceAttributes GameApp::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

void GameApp::GetBannerHeight(Layer* layer) {
    const double squeeze = layer->scale.y;
    // Only a layer still at the 0.8 squeeze passes. With a banner of 100 on a screen 2000 high,
    // the scale drops to 0.75 and later calls return here; with a height of 0 it stays 0.8, and
    // the next call tries again.
    if (squeeze < 0.8 || squeeze > 0.81) return;
    layer->anchor = {0.5f, 0};
    layer->position.y = 100;
    layer->scale.y -= static_cast<float>(AdBridge::Get_Banner_Height()) / Device_Resosultion_Height;
}

}  // namespace game
