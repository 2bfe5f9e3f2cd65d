/*
 * Builds the drags that pour small bowls, drop cheese, shake shakers and empty the jug. Each
 * builder wires sprites into a Drag, and its callbacks start the animations only when the drag is
 * picked up, dropped or missed. The callbacks copy the sprite pointers and the pour's values but
 * hold the step by reference, so the step must outlive the drag. Sprites of one pour run separate
 * sequences side by side, so a changed time in one usually needs a matching change in the others.
 */
#include "game/cooking/pours.h"

#include "engine/emitter.h"
#include "game/common/numbered.h"
#include "game/cooking/moves.h"

namespace game {

Drag carryOff(Sprite* panelTool, const std::vector<Sprite*>& carried) {
    const auto flyBack = [=] {
        // The target is read at the moment of the miss, not when the drag is built, so the sprites
        // find a tool that has moved in between.
        for (Sprite* const sprite : carried) sprite->run(flyHome(0.8s, panelTool->position));
    };
    return {.gate = panelTool, .gateWhileHeld = kHidden, .carried = carried, .missed = flyBack};
}

Node* addStream(Sprite* vessel, std::string_view file, Point mouth, float angle) {
    // The stream is added to the vessel rather than to the step, so a pour moves only the vessel.
    auto* const stream = vessel->add<Emitter>(file);
    stream->position = mouth;
    stream->angle = angle;
    stream->visible = false;
    return stream;
}

FallingFood addFallingFood(CookingStep& step, std::string_view frames, Point position, bool mirrored) {
    Sprite* const sprite = step.addSprite(numbered(frames, 1), position, {.opacity = kHidden});
    sprite->flippedX = mirrored;
    // Only a view of the frame pattern is kept, and fall() reads it later, so the text behind it
    // must live until then, as a string literal does.
    return {sprite, frames};
}

void FallingFood::fall() const {
    sprite->run(sequence(wait(0.5s), appear(), playFrames(0.15s, numberedUpTo(frames, 3)), vanish()));
}

Drag smallBowlTool(CookingStep& step, const Bowlful& bowlful, const BowlPour& pour) {
    const SmallBowl bowl = bowlful.carrier;
    Drag drag = carryOff(bowlful.panelTool, {bowl.back, bowlful.contents, bowl.front});
    drag.dropped = [=, &step] {
        step.clickAfter(0.5s);
        runOnEach({bowl.back, bowl.front}, sequence(swingTo(pour.over, -65), wait(pour.hold), withdraw(pour.exit)));
        // The contents have a target of their own and vanish as soon as they have swung there,
        // while the empty bowl stays tipped for `hold`.
        bowlful.contents->run(sequence(swingTo(pour.contentsOver, -65), vanish()));
        bowlful.falling.fall();
    };
    return drag;
}

Drag cheeseTool(CookingStep& step, Sprite* panelTool, Sprite* cheese, Sprite* layer, Point over) {
    const auto melt = [=, &step] {
        step.clickAfter(0.1s);
        // The cheese needs 0.5 s to arrive and 2.5 s to fade, while the layer starts to fill at
        // once, so the two overlap.
        cheese->run(sequence(moveTo(0.5s, over), fadeOut(2.5s)));
        layer->run(fillIn(2.5s));
        slideOut(panelTool, 0.2s, -110);
    };
    const auto putBack = [=] {
        cheese->run(flyHome(0.8s, at(91, 393)));
        // The plate gets its full picture back only after 0.8 s, the length of the flight home.
        // Any sooner and the handful would be seen twice.
        panelTool->run(after(0.8s, showImage("r1_panelTool_2.png")));
    };
    return {.gate = panelTool,
            .carried = {cheese},
            .picked = [=] { panelTool->setImage("r1_panelTool2_2.png"); },
            .dropped = melt,
            .missed = putBack};
}

Shaker addShaker(CookingStep& step, std::string_view file, std::string_view grainsFile) {
    Sprite* const body = step.addSprite(file, kParked);
    return {body, addStream(body, grainsFile, {41, 203}, 135)};
}

Drag shakerTool(CookingStep& step, Sprite* panelTool, const Shaker& shaker, Point over) {
    Drag drag = carryOff(panelTool, {shaker.body});
    drag.dropped = [=, &step] {
        // One shake is two moves and ends at `over`, so shakes can be chained and the shaker
        // leaves from there.
        const auto shake = [=](Duration half) { return sequence(moveTo(half, over - at(10, 10)), moveTo(half, over)); };
        const Action shaking = sequence(repeat(3, shake(0.2s)), shake(0.1s));
        step.schedule(&CookingStep::saltSound, 0.5s);
        shaker.body->run(sequence(swingTo(over, -135), shaking, withdraw(kExitRight)));
        // The grains show for as long as the shaking lasts: three shakes of 0.4 s and one of 0.2 s
        // make 1.4 s.
        shaker.grains->run(sequence(wait(0.5s), show(), wait(1.4s), hide()));
    };
    return drag;
}

Drag jugTool(CookingStep& step, Sprite* jug, Sprite* layer, const JugPour& pour) {
    Node* const waterParticle = addStream(jug, "waterParticle.plist", pour.spout, 70);
    const auto empty = [=, &step] {
        const Action draining = playFrames(0.5s, numberedUpTo("r1_usejug_2_%d.png", 4));
        // One sequence keeps the order: the stream runs only with the draining frames, after the
        // jug has tipped and before it leaves.
        jug->run(sequence(swingTo(pour.over, -70), showImage("r1_usejug_2.png"),
                          step.withStream(waterParticle, draining), swingTo(pour.exit, 70)));
        layer->run(fillIn(2s));
    };
    return {.gate = jug,
            .carried = {jug},
            .jumpsToFinger = pour.jumpsToFinger,
            .probeOffset = pour.probeOffset,
            .picked = [=] { jug->setImage("r1_usejug_1.png"); },
            .dropped = empty,
            .missed = [=] { jug->run(sequence(moveTo(0.8s, pour.home), showImage("r1_paneljug.png"))); }};
}

}  // namespace game
