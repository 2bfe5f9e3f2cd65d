/*
 * Gives recipe scenes their event reports, top bar and exit pop-up. addTopBar() must run before
 * touchTopBar(), which uses the buttons it makes.
 */
#include "game/common/recipe_layer.h"

#include "game/common/sounds.h"
#include "game/platform/ad_bridge.h"
#include "game/scenes/ad_popup.h"

namespace game {

RecipeLayer::RecipeLayer(std::string event) : event(std::move(event)), popupPictures(Ad_Popup::preload()) {
    // The parameter of the same name has been moved from, so the member is meant here.
    AdBridge::firebase_event(this->event);
}

void RecipeLayer::addTopBar() {
    levelButton = addSprite("level.png", {70, topBarY()});
    moreGamesButton = addSprite("moregames.png", {170, topBarY()});
}

void RecipeLayer::touchTopBar(Point screenPoint) {
    if (isTapped(levelButton, screenPoint)) {
        audio().pauseEffects();
        audio().playEffect(kClick);
        scenes().push(Ad_Popup::createScene());
        levelButton->run(pressIn());
    }
    // Unlike the level button, this one answers whatever its opacity.
    if (moreGamesButton->isUnder(screenPoint)) {
        moreGamesButton->run(pressIn());
        openMoreGames("More_" + event);
    }
}

void RecipeLayer::keyReleased(Key key) {
    if (key != Key::back) return;
    audio().pauseEffects();
    scenes().push(Ad_Popup::createScene());
}

}  // namespace game
