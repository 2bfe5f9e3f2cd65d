/*
 * Ends a recipe with a popup of three buttons. open() raises the shade at once and lets the popup
 * grow; from then on isUp() holds and the scene passes its touches to touch(). The popup's opacity
 * tells whether it still takes presses: cook() sets it busy before it replaces the scene, so a
 * further touch cannot start a second recipe.
 */
#include "game/serving/done_popup.h"

#include "engine/emitter.h"
#include "engine/scene_stack.h"
#include "game/app/globals.h"
#include "game/common/generator_class.h"
#include "game/common/sounds.h"
#include "game/scenes/ad_popup.h"
#include "game/scenes/loading_screen.h"
#include "game/scenes/routing.h"

namespace game {

DonePopup::DonePopup(GameLayer& layer) {
    // Added first, so that at the same z it lies behind the popup.
    donePopupShade = layer.addSprite("blank.png", at(384, 512), {.opacity = kHidden, .z = 15});
    donePopup = layer.addSprite("donepopup.png", at(384, 512), {.scale = 0, .z = 15});
    donePopupNextButton = Gen.GetSprite(donePopup, GeneratorClass::unscaled, "next.png", {465, 100});
    donePopupReplayButton = Gen.GetSprite(donePopup, GeneratorClass::unscaled, "refresh.png", {322, 100});
    donePopupLevelButton = Gen.GetSprite(donePopup, GeneratorClass::unscaled, "level.png", {179, 100});
    popupParticle = layer.addEmitter("popupparticle.plist", at(384, 1350), 16);
    popupParticle->visible = false;
}

void DonePopup::open() {
    const Action announce = call([] { audio().playEffect("PopUpSound.mp3"); });
    const Action celebrate = call([this] {
        audio().playEffect("vac_snd_8.mp3");
        popupParticle->visible = true;
    });
    loadingPicture = LoadingScreen::preload();
    donePopupShade->opacity = kShown;
    donePopup->run(sequence(scaleTo(0.5s, scaled(1.1f)), announce, scaleTo(0.5s, scaled(1)), celebrate));
}

void DonePopup::touch(Point screenPoint) {
    // A push keeps this scene below the new one, and the popup stays armed for the return.
    if (presses(donePopupLevelButton, screenPoint)) scenes().push(Ad_Popup::createScene());
    if (presses(donePopupReplayButton, screenPoint)) cook(RECEPIENO);
    // After the last recipe the remainder is 0, so recipe 1 follows.
    if (presses(donePopupNextButton, screenPoint)) cook(RECEPIENO % kRecipeCount + 1);
}

bool DonePopup::presses(Sprite* button, Point screenPoint) {
    if (!isArmed(donePopup) || !button->isUnder(screenPoint)) return false;
    // Plain factors, since these buttons were made with GeneratorClass::unscaled.
    button->run(bounce(0.1s, 1.1f, 1));
    playSound(kClick);
    return true;
}

void DonePopup::cook(int recipe) {
    donePopup->opacity = kBusy;
    isLevelNo = recipe;
    scenes().replace(LoadingScreen::createScene());
}

}  // namespace game
