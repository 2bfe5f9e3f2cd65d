/*
 * Creates spoons and falling powder, and builds the drag that empties a spoon over its target.
 * Body and fill are two sprites with the same position, look and moves, so they pass for one until
 * the fill fades and the bare body withdraws.
 */
#include "game/cooking/spoon.h"

#include "game/common/numbered.h"
#include "game/cooking/moves.h"

namespace game {

void Spoon::run(const Action& action) const {
    runOnEach({body, fill}, action);
}

Spoon addSpoon(CookingStep& step, std::string_view fillFile, Point position, const Look& look,
               std::string_view bodyFile) {
    return {step.addSprite(bodyFile, position, look), step.addSprite(fillFile, position, look)};
}

Sprite* addPowderFall(CookingStep& step, std::string_view frames, Point position, Scale scale) {
    Sprite* const fall = step.addSprite(numbered(frames, 1), position, {.scale = scale, .opacity = kHidden});
    // The loop starts at once and runs unseen, so a pour only has to change the opacity. Frame 2
    // comes first because the sprite already shows frame 1.
    fall->run(forever(playFrames(0.18s, {numbered(frames, 2), numbered(frames, 1)})));
    return fall;
}

Drag spoonTool(CookingStep& step, const Spoonful& spoonful, const SpoonPour& pour) {
    const Spoon spoon = spoonful.spoon;
    const auto empty = [=, &step] {
        const Action tip = swingTo(pour.over, -15);
        // The 2 s wait outlasts the fill's fade of 1.5 s, so the spoon is empty before it leaves.
        spoon.body->run(sequence(tip, wait(2s), withdraw(pour.exit)));
        spoon.fill->run(sequence(tip, fadeOut(1.5s)));
        spoonful.fall->run(sequence(wait(0.5s), appear(), step.withPowderSound(fadeOut(1.5s))));
        spoonful.layer->run(fillIn(pour.layerFade));
        slideOut(spoonful.box, pour.boxStays, pour.boxExitX);
    };
    return {.gate = spoonful.box,
            .grip = spoon.body,
            .carried = {spoon.body, spoon.fill},
            .probeOffset = pour.probeOffset,
            .dropped = empty,
            .missed = [=] { spoon.run(moveTo(0.8s, pour.home)); }};
}

}  // namespace game
