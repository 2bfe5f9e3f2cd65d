/*
 * Puts a question over a paused recipe and carries out the answer. Building it swaps the banner
 * for the box ad, and each way out swaps them back. "Yes" clears the scene stack for the recipe
 * selection, while "no" and the back key pop this scene to uncover the recipe.
 */
#include "game/scenes/ad_popup.h"

#include "engine/scene_stack.h"
#include "game/app/globals.h"
#include "game/common/generator_class.h"
#include "game/common/sounds.h"
#include "game/scenes/box_ad.h"
#include "game/scenes/level_screen.h"
#include "game/scenes/routing.h"

namespace game {
namespace {

constexpr std::string_view kBackground = "blur_bg.png";
constexpr std::string_view kPanel = "blur_transport.png";

void returnToRecipe() {
    audio().resumeEffects();
    scenes().pop();
}

}  // namespace

Scene Ad_Popup::createScene() {
    return {"Ad_Popup", std::make_unique<Ad_Popup>()};
}

std::vector<ImageRef> Ad_Popup::preload() {
    return {assets().image(kBackground), assets().image(kPanel)};
}

Ad_Popup::Ad_Popup() {
    fitToScreen(visibleSize());
    // place() multiplies each position by these, so at 1 the numbers below count as written: the
    // "no" button lands at (670, 100).
    SCALE_RATIO = SCALE_RATIO_X = SCALE_RATIO_Y = 1;

    const auto place = [this](GeneratorClass::Mode mode, std::string_view file, float x, float y) {
        return Gen.GetSprite(this, mode, file, {x * SCALE_RATIO_X, y * SCALE_RATIO_Y});
    };
    blurBackground = place(GeneratorClass::byScaleRatioXY, kBackground, 384, 512);
    place(GeneratorClass::byScaleRatioXY, kPanel, 384, 512);
    place(GeneratorClass::byScaleRatioXY, "blur_txt.png", 384, 300);
    yesButton = place(GeneratorClass::byScaleRatio, "blur_yes.png", 100, 100);
    noButton = place(GeneratorClass::byScaleRatio, "blur_no.png", 670, 100);
    moreGamesButton = place(GeneratorClass::byScaleRatio, "AdP_blur_moreG.png", 384, 100);

    swapBannerForBoxAd();
}

void Ad_Popup::touchBegan(Point screenPoint) {
    // The first answer marks the background busy, so a second tap on either button can't replace
    // or pop again.
    if (isArmed(blurBackground) && yesButton->isUnder(screenPoint)) {
        answerWith(yesButton);
        audio().stopEffects();  // or the recipe's paused loops would come back with the next "no"
        // Played after stopEffects(), which would cut the click short.
        audio().playEffect(kClick);
        swapBoxAdForBanner();
        // A plain replace would leave the recipe beneath on the stack.
        scenes().replaceAll(LevelScreen::createScene(), kSceneFade);
    } else if (isArmed(blurBackground) && noButton->isUnder(screenPoint)) {
        answerWith(noButton);
        swapBoxAdForBanner();
        audio().playEffect(kClick);
        returnToRecipe();
    } else if (moreGamesButton->isUnder(screenPoint)) {
        // Nothing here marks the background, so the question can still be answered afterwards.
        moreGamesButton->run(pressIn());
        openMoreGames("More_AdPopup");
    }
}

// Back counts as "no", without the click or the bounce.
void Ad_Popup::keyReleased(Key key) {
    if (key != Key::back) return;
    blurBackground->opacity = kBusy;
    swapBoxAdForBanner();
    returnToRecipe();
}

void Ad_Popup::answerWith(Sprite* button) {
    blurBackground->opacity = kBusy;
    button->run(bounce(0.2s, SCALE_RATIO * 1.1f, SCALE_RATIO));
}

}  // namespace game
