/*
 * Builds the bowl from sprites stacked at one position, where the order of the calls is the order
 * of the layers.
 */
#include "game/cooking/mixing_bowl.h"

#include "game/cooking/moves.h"

namespace game {

// addLayer() reads the other three members, so bowlBack must stay declared after them.
MixingBowl::MixingBowl(CookingStep& step, Point bowlPosition, const Look& look, std::string_view backFile)
    : step(&step), bowlPosition(bowlPosition), look(look), bowlBack(addLayer(backFile)) {}

Sprite* MixingBowl::addLayer(std::string_view file) const {
    return step->addSprite(file, bowlPosition, look);
}

Sprite* MixingBowl::addHiddenLayer(std::string_view file) const {
    return step->addSprite(file, bowlPosition, {.scale = look.scale, .opacity = kHidden});
}

Sprite* MixingBowl::addShrunkLayer(std::string_view file) const {
    return step->addSprite(file, bowlPosition, {.scale = 0});
}

void MixingBowl::addFront(std::string_view file) {
    bowlFront = addLayer(file);
}

Sprite* MixingBowl::addFrontOverlay(int z) const {
    return step->addSprite(kFrontFile, bowlPosition, {.scale = look.scale, .z = z});
}

// Call addFront() first, since bowlFront is null until then. Contents do not move along; the
// caller moves them.
void MixingBowl::run(const Action& action) const {
    runOnEach({bowlBack, bowlFront}, action);
}

}  // namespace game
