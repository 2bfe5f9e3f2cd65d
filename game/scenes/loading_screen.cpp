/*
 * Plays the loading animation for 3 s, then fades to the scene that takeRoute() picks; unless that
 * is the title, a box ad and interstitials go with the wait.
 */
#include "game/scenes/loading_screen.h"

#include "engine/skeleton.h"
#include "game/app/globals.h"
#include "game/platform/ad_bridge.h"
#include "game/scenes/box_ad.h"
#include "game/scenes/routing.h"

namespace game {
namespace {

constexpr std::string_view kSkeleton = "Loading.json";
constexpr std::string_view kAtlas = "Loading.atlas";

}  // namespace

Scene LoadingScreen::createScene() {
    return {"LoadingScreen", std::make_unique<LoadingScreen>()};
}

ImageRef LoadingScreen::preload() {
    return Rig::load(kSkeleton, kAtlas).page;
}

LoadingScreen::LoadingScreen() {
    WinSize = visibleSize();
    SCALE_RATIO = 1;
    fitToScreen();

    auto* const loadingAnimation = add<Skeleton>(kSkeleton, kAtlas);
    loadingAnimation->scale = scaled(1);
    loadingAnimation->position = at(384, -125);
    loadingAnimation->loop("Loading");

    schedule(&LoadingScreen::replaceScreen, 3s);
    if (isLevelNo == kToTitle) return;
    swapBannerForBoxAd();
    // The fade begins at 3 s and takes 1 s. This layer runs on meanwhile, so the banner's return
    // at 3.19 s and the ad request at 3.49 s both still happen.
    run(sequence(wait(3.19s), call(swapBoxAdForBanner), wait(0.3s), call(AdBridge::Show_InterstitialAD)));
}

void LoadingScreen::replaceScreen() {
    takeRoute();
    // The second request, 10 ms after the first: the platform side may count on both.
    if (isLevelNo != kToTitle) run(sequence(wait(0.5s), call(AdBridge::Show_InterstitialAD)));
}

}  // namespace game
