/*
 * Passes the game's ad and analytics requests to the platform side, naming each target by class
 * path, method and signature. Requests without arguments share one helper, while the event sends
 * its text along and the banner height is parsed from returned text. News of a loaded native ad
 * travels the other way, through a flag set at once and a task for the engine's thread.
 */
#include "game/platform/ad_bridge.h"

#include <sstream>

#include "engine/platform.h"
#include "engine/services.h"

namespace game {
namespace {

using engine::platform;

// The platform side knows its classes and methods by exactly these spellings.
constexpr const char* kAdSdk = "com/ordavin/sdk/ordavinsdk";
constexpr const char* kActivity = "org/vexmoor/cpp/AppActivity";

void callPlain(const char* classPath, const char* method) {
    platform().call({classPath, method, "()V"});
}

}  // namespace

void AdBridge::Show_Banner_Top() {
    callPlain(kAdSdk, "Show_Banner_Top");
}

void AdBridge::Hide_Banner() {
    callPlain(kAdSdk, "hide_Banner");
}

void AdBridge::Show_BoxAD_portrait_Top() {
    callPlain(kAdSdk, "Show_Box_portrait_Top");
}

void AdBridge::Hide_BoxAD() {
    callPlain(kAdSdk, "Hide_Box");
}

void AdBridge::Show_InterstitialAD() {
    callPlain(kAdSdk, "Show_Interstitial_AD");
}

void AdBridge::ShowRewardedVideo() {
    callPlain(kActivity, "showRewardedVideo");
}

void AdBridge::Show_MoreGames() {
    callPlain(kAdSdk, "Show_More_Games");
}

void AdBridge::firebase_event(const std::string& name) {
    platform().callWithText({kActivity, "fribase_event", "(Ljava/lang/String;)V"}, name);
}

int AdBridge::Get_Banner_Height() {
    int height = 0;
    // A failed read stores 0, and reading stops at the first character that cannot continue the
    // number, so "50px" gives 50.
    std::istringstream(platform().askForText({kAdSdk, "Get_Banner_Height", "()Ljava/lang/String;"})) >> height;
    return height;
}

void cppNativeAdLoaded() {
    native_available = true;
    engine::runOnEngineThread([] {
        // The listener is looked up when this task runs, not when it is queued.
        if (listener) listener->onNativeAdIconReady(platform().writablePath() + "/nativead_icon.png");
    });
}

}  // namespace game
