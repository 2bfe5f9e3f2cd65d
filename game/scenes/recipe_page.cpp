/*
 * Builds and moves the sprites of one recipe page. Food and lock badge are children of the bowl's
 * overlay, or of the picture where there is no overlay, and so travel with it. LevelScreen does
 * the timing: it slides the page, then resets the food, and only then drops it.
 */
#include "game/scenes/recipe_page.h"

#include "game/app/globals.h"
#include "game/common/generator_class.h"
#include "game/common/numbered.h"
#include "game/common/sounds.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{.layoutOffsetX = 128};

constexpr float kLeftX = -512;
constexpr float kRightX = 1443;
constexpr Point kBoardUp = shifted(495, 105);
constexpr Point kBoardDown = shifted(495, -210);
constexpr Point kDropHeight{0, 1000};

Action slideTo(Point position) {
    return moveTo(1s, position, Ease::backOut);
}

}  // namespace

RecipePage::RecipePage(GameLayer& layer, int recipeNumber) : recipe(recipeNumber) {
    const PageDesign& design = pageDesign(recipe);
    const Point start = at(kRightX, recipe == 2 ? 284 : 384);  // page 4 comes in from higher than it rests
    recipeButton = layer.addSprite(numbered("Levelbutton_%d.png", recipe), start);
    nameBoard = layer.addSprite(numbered("Levelboard_%d.png", recipe), kBoardDown, {.scale = 0.85f});
    if (!design.frontOverlay.empty()) frontOverlay = layer.addSprite(design.frontOverlay, start, {.z = 1});

    Sprite* const front = frontOverlay ? frontOverlay : recipeButton;
    lockBadge = Gen.GetSprite(front, GeneratorClass::unscaled, "videoadbtnL.png", Gen.GetCenter(front), 10);
    lockBadge->scale = 0.8f;
    // LSVidChk is indexed by the recipe's number itself, not by one less. The badge's visibility
    // is the lock state that isLocked() reads.
    lockBadge->visible = design.startsLocked && !LSVidChk.at(recipe);

    for (const FallingItem& item : design.fallingItems) {
        // -1 puts a piece behind the overlay it hangs on, yet still before the picture, so it
        // seems to sink into the bowl.
        const int z = item.way == FallingItem::dropsIn ? -1 : 0;
        fallingItems.push_back({Gen.GetSprite(front, GeneratorClass::unscaled, item.image, item.rest, z), &item});
    }
    resetItems();
}

void RecipePage::unlock() {
    lockBadge->visible = false;
    // Pages built later in this run go by this; hiding the badge unlocks only the present one.
    LSVidChk.at(recipe) = true;
}

void RecipePage::slideFor(int shownPage) {
    const float y = pageDesign(recipe).y;
    if (recipe == shownPage) {
        // The name is captured by value, as the call comes after this method has returned.
        const Action sayName = call([voice = numbered("Recepienm_%d.mp3", recipe)] { audio().playEffect(voice); });
        run(slideTo(shifted(512, y)));
        nameBoard->run(sequence(slideTo(kBoardUp), sayName));
    } else {
        // With page 3 shown, pages 1 and 2 wait on the left and page 4 on the right.
        run(slideTo(at(recipe < shownPage ? kLeftX : kRightX, y)));
        nameBoard->run(slideTo(kBoardDown));
    }
}

void RecipePage::resetItems() {
    for (const auto& [sprite, design] : fallingItems) {
        if (design->way == FallingItem::slidesOn) {
            sprite->position = {-design->rest.x, design->rest.y};
            sprite->opacity = kHidden;
        } else {
            // A roll that rests at (321, 346) waits at (321, 1346).
            sprite->position = design->rest + kDropHeight;
        }
    }
}

void RecipePage::dropItems() {
    for (const auto& [sprite, design] : fallingItems) {
        // appear() is needed for the pieces that resetItems() hid, and follows the wait so that
        // they don't show before they move.
        sprite->run(sequence(wait(design->delay), appear(), moveTo(0.5s, design->rest)));
    }
}

void RecipePage::press() {
    recipeButton->opacity = kBusy;
    run(bounce(0.2s, scaled(0.8f), scaled(0.9f)));
}

void RecipePage::run(const Action& action) {
    recipeButton->run(action);
    if (frontOverlay) frontOverlay->run(action);
}

}  // namespace game
