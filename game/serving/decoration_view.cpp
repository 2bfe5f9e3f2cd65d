/*
 * Runs the scene in which the player picks a category, then items from its panel, and sees the
 * dish change. Touches enter at touchBegan() and go to the video offer if it is open, else to the
 * done popup if it is up, else to the ordinary controls. A category tap leads through openPanel()
 * and the bar's callback to showTool(); the close button leads through closePanel() to hideTool(),
 * which brings the category buttons back. Once each category has been used, the next button comes
 * in, and finish() opens the done popup.
 */
#include "game/serving/decoration_view.h"

#include "game/app/globals.h"
#include "game/common/numbered.h"
#include "game/common/sounds.h"
#include "game/platform/ad_bridge.h"

namespace game {
namespace {

Point parkedNextButton() {
    return {atX(1500), topBarY()};
}

}  // namespace

Scene DecorationView::createScene() {
    return {"DecorationView", std::make_unique<DecorationView>()};
}

// For recipe 1, whose step is 5, the base class gets "Level_1_5".
DecorationView::DecorationView()
    : RecipeLayer(numbered("Level_%d_%d", RECEPIENO, servingOf(RECEPIENO).step)), serving(servingOf(RECEPIENO)) {
    WinSize = visibleSize();
    SCALE_RATIO = 1;
    fitToScreen();

    // Starts busy, so no category can be tapped before the bar has popped in and armed it.
    Sprite* const background = addSprite("decorationbg.png", visibleSize().centre(), {.opacity = kBusy});
    setTopBar();
    setBackground();
    setToolPanel(background);
    setPopup();
    videoPopupGroup = add<VideoOffer>("WVidAdPopup.png");
}

void DecorationView::setTopBar() {
    addTopBar();
    levelButton->run(forever(sequence(wait(1s), bounce(1s, scaled(1.1f), scaled(1)))));
    nextButton = addSprite("next.png", parkedNextButton(), {.z = 10});
    nextButton->run(forever(sequence(wait(1s), bounce(0.5s, scaled(1.1f), scaled(1)))));
}

void DecorationView::setToolPanel(Sprite* background) {
    categoryBar = std::make_unique<CategoryBar>(*this, RECEPIENO, background);
    for (int number = 1; number <= std::ssize(serving.categories); ++number) {
        panels.emplace_back(*this, serving, number);
    }
    closeButton = addSprite("close.png", {kServingShift(803, 0).x, bottomBarY(162)}, {.scale = 0, .opacity = kBusy});
}

void DecorationView::touchBegan(Point screenPoint) {
    if (!videoPopupGroup->isClosed()) {
        if (videoPopupGroup->isAcceptedBy(screenPoint)) acceptVideoOffer();
        return;
    }
    if (donePopup->isUp()) return donePopup->touch(screenPoint);

    if (isTapped(nextButton, screenPoint)) finish();
    touchTopBar(screenPoint);
    // This changes selectedCategory at once, so the item loop below already asks the new panel,
    // which is still below the screen.
    if (const int tapped = categoryBar->tappedCategory(screenPoint)) openPanel(tapped);
    if (isTapped(closeButton, screenPoint)) closePanel();
    for (int item = 1; item <= kItemCount; ++item) {
        if (panel().isUnder(item, screenPoint)) chooseItem(item);
    }
}

void DecorationView::openPanel(int tappedCategory) {
    selectedCategory = tappedCategory;
    categoryBar->choose(selectedCategory, [this] { showTool(); });
}

void DecorationView::showTool() {
    panel().show();
    // Armed after 0.6 s, when the panel's slide of 0.5 s is over.
    closeButton->run(sequence(wait(0.4s), scaleTo(0.2s, scaled(1)), arm()));
}

void DecorationView::closePanel() {
    playSound(kClick);
    // A second tap during the bounce finds the button busy and cannot hide the panel twice.
    closeButton->opacity = kBusy;
    closeButton->run(sequence(bounce(0.1s, scaled(1.1f), scaled(1)), call([this] { hideTool(); })));
}

void DecorationView::hideTool() {
    panel().hide();
    closeButton->run(scaleTo(0.2s, 0));
    categoryBar->showButton();
    if (categoryBar->allUsed()) nextButton->position = {700, topBarY()};
}

void DecorationView::chooseItem(int item) {
    // The touch ends here: accepting the offer unlocks the panel, but the item has to be tapped
    // again.
    if (panel().isLocked(item)) return videoPopupGroup->open();
    panel().press(item);
    schedule(&DecorationView::setParticle, 0s);
    categoryBar->markUsed(selectedCategory);
    dish->dress(category(), item);
}

void DecorationView::setParticle() {
    playSound(numbered("ParticleSound%d.mp3", randomNumber(1, 2)));
    dish->sparkle(category());
}

// No other category can be chosen while the offer is up, so the selected one is the one on offer.
void DecorationView::acceptVideoOffer() {
    AdBridge::ShowRewardedVideo();
    panel().unlock();
    videoPopupGroup->close();
}

void DecorationView::finish() {
    // Ends the endless pulse, which would otherwise compete with the bounce for the scale.
    nextButton->stopActions();
    nextButton->opacity = kBusy;
    nextButton->run(together(bounce(0.2s, scaled(0.9f), scaled(1)), moveTo(0.5s, parkedNextButton())));
    playSound(kClick);
    donePopup->open();
}

}  // namespace game
