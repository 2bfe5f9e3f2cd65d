/*
 * Lets the player page through the recipes and start one. Turning a page changes LEVEL and sets
 * off a timed chain: swap() slides the pages, ballAction() drops the food, and nextprevEnabled()
 * brings the arrows back. A chosen recipe passes through the video offer if it is locked, then
 * through startSelectedRecipe() to transition(). That calls takeRoute(), which goes by isLevelNo,
 * so the number has to be set first.
 */
#include "game/scenes/level_screen.h"

#include "engine/scene_stack.h"
#include "game/app/globals.h"
#include "game/common/sounds.h"
#include "game/platform/ad_bridge.h"
#include "game/scenes/hello_world.h"
#include "game/scenes/routing.h"

namespace game {
namespace {

/// An arrow that points past the first or the last page.
constexpr std::uint8_t kDimmed = 150;

}  // namespace

Scene LevelScreen::createScene() {
    return {"LevelScreen", std::make_unique<LevelScreen>()};
}

LevelScreen::LevelScreen() {
    WinSize = visibleSize();
    SCALE_RATIO = 1;
    fitToScreen();

    addSprite("Recepiebg.png", visibleSize().centre());
    // Added in order from 1, because page() looks for recipe n at index n - 1.
    for (int recipe = 1; recipe <= kRecipeCount; ++recipe) pages.emplace_back(*this, recipe);
    addButtons();
    videoPopupGroup = add<VideoOffer>("WVidAdPopupL.png");
    // Opens on the page last shown or played. LEVEL has to lie within 1 to 4, as page() throws
    // outside that range.
    swap(LEVEL);
}

void LevelScreen::addButtons() {
    homeButton = addSprite("home.png", {70, topBarY()});
    homeButton->run(forever(sequence(wait(2s), turnBy(0.5s, -5), turnBy(0.5s, 5))));

    moreGamesButton = addSprite("moregames.png", {170, topBarY()});
    moreGamesButton->run(forever(sequence(wait(0.8s), scaleTo(0.2s, scaled({0.7f, 0.9f})),
                                          scaleTo(0.2s, scaled({0.9f, 0.7f})), scaleTo(0.2s, scaled(1)))));

    const auto addArrow = [this](std::string_view file, Point position) {
        // Grows to full size while still hidden; nextprevEnabled() is what makes it visible.
        Sprite* const arrow = addSprite(file, position, {.scale = 0, .opacity = kHidden, .z = 10});
        arrow->run(sequence(wait(0.8s), scaleTo(0.5s, scaled(1))));
        return arrow;
    };
    nextButton = addArrow("next.png", at(710, 635));
    prevButton = addArrow("prev.png", at(60, 635));
}

void LevelScreen::touchBegan(Point screenPoint) {
    if (!videoPopupGroup->isClosed()) {
        if (videoPopupGroup->isAcceptedBy(screenPoint)) acceptVideoOffer();
        return;
    }
    if (homeButton->isUnder(screenPoint)) goHome();
    if (moreGamesButton->isUnder(screenPoint)) {
        moreGamesButton->run(pressIn());
        openMoreGames("More_LevelScreen");
    }
    if (isTapped(nextButton, screenPoint)) turnPage(+1);
    if (isTapped(prevButton, screenPoint)) turnPage(-1);
    for (const RecipePage& each : pages) {
        // The flag also covers this very touch: if it has just turned the page, it can't choose a
        // recipe as well.
        if (!isPagingBusy && each.isTapped(screenPoint)) choose(each.number());
    }
}

void LevelScreen::keyReleased(Key key) {
    if (key != Key::back) return;
    // This layer runs on during the fade, and must not start a recipe from there.
    unschedule(&LevelScreen::startSelectedRecipe);
    // A tap on home or on a recipe may have left this waiting for its 0.5 s, and it would change
    // the scene a second time.
    unschedule(&LevelScreen::transition);
    audio().stopEffects();
    scenes().replace(HelloWorld::createScene(), kSceneFade);
}

void LevelScreen::turnPage(int step) {
    isPagingBusy = true;
    audio().playEffect(kClick);
    nextButton->opacity = prevButton->opacity = kHidden;
    // nextprevEnabled() keeps this within 1 to 4: it arms "next" only below 4 and "prev" only
    // above 1.
    LEVEL += step;
    swap(LEVEL);
}

void LevelScreen::swap(int shownPage) {
    for (RecipePage& each : pages) each.slideFor(shownPage);
    currentPage = shownPage;
    // One second is what a page's slide takes, so the food falls into a page that has arrived.
    schedule(&LevelScreen::ballAction, 1s);
}

void LevelScreen::ballAction() {
    // Done only now, when the page just left has slid away with its food. On page 1 the arrows
    // return 1 + 2.4 = 3.4 s after the tap.
    for (RecipePage& each : pages) each.resetItems();
    page(currentPage).dropItems();
    schedule(&LevelScreen::nextprevEnabled, pageDesign(currentPage).arrowDelay);
}

void LevelScreen::nextprevEnabled() {
    isPagingBusy = false;
    nextButton->opacity = LEVEL < kRecipeCount ? kArmed : kDimmed;
    prevButton->opacity = LEVEL > 1 ? kArmed : kDimmed;
}

void LevelScreen::goHome() {
    isLevelNo = kToTitle;
    audio().playEffect(kClick);
    homeButton->run(bounce(0.2s, scaled(0.9f), scaled(1)));
    schedule(&LevelScreen::transition, 0.5s);
}

void LevelScreen::choose(int recipe) {
    // Kept before the lock is tested, as acceptVideoOffer() needs it once the offer is taken.
    selectedRecipe = recipe;
    if (page(recipe).isLocked()) return videoPopupGroup->open();
    isVideoUnlockChosen = false;
    startSelectedRecipe();
}

void LevelScreen::acceptVideoOffer() {
    isVideoUnlockChosen = true;
    page(selectedRecipe).unlock();
    videoPopupGroup->closeForGood();
    schedule(&LevelScreen::startSelectedRecipe, VideoOffer::kMoveTime);
}

void LevelScreen::startSelectedRecipe() {
    // isLevelNo sets the route, and LEVEL makes the selection open on this page next time.
    LEVEL = isLevelNo = selectedRecipe;
    nextButton->opacity = prevButton->opacity = kBusy;
    playSound(kClick);
    playSound("ParticleSound1.mp3");
    addBurst("LSClick.plist", page(selectedRecipe).position(), 12);
    page(selectedRecipe).press();
    schedule(&LevelScreen::transition, 0.5s);
}

void LevelScreen::transition() {
    takeRoute();
    if (isLevelNo == kToTitle) return;
    // The ad comes halfway through the 1 s fade, on this layer, which is still running.
    run(sequence(wait(0.5s), call(isVideoUnlockChosen ? AdBridge::ShowRewardedVideo : AdBridge::Show_InterstitialAD)));
}

}  // namespace game
