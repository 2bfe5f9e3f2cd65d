/*
 * Runs a step in which spoonfuls are dropped on the board, rolled into balls and plated, then
 * floured and coated if a Flouring is given. After the opening, scoop() arms the spoon, dropLump()
 * lays the lump on the board and offers the hand, and the ShapingBoard reports each ball placed.
 * That report leads to the next scoop() or, once the first plate is full, to allShaped(). Within a
 * stage, sprites are kept in step by matching durations, not by waiting for one another.
 */
#include "game/cooking/shaping_step.h"

#include "game/cooking/moves.h"

namespace game {
namespace {

// Hints 2 and 3 are not here because they reach the board through Rolling, where they are the
// defaults.
enum { kSpoonHint = 1, kFlourHint = 4, kPlateHint = 5 };

}  // namespace

// Both parameters are moved from here, so the body must read the members instead.
ShapingStep::ShapingStep(const StepFrame& frame, Shaping ownShaping, std::optional<Flouring> ownFlouring)
    : CookingStep(frame), shaping(std::move(ownShaping)), flouring(std::move(ownFlouring)) {
    // Must come first: the drag below copies the spoon's sprite pointers, and shapingBoard is
    // empty until this has run.
    addSprites();
    setBallPraise(shaping.ballPraise);
    schedule(&ShapingStep::setBackground, 1s);

    addDrag({.gate = scoopSpoon.body,
             .carried = {scoopSpoon.body, scoopSpoon.fill},
             .probeOffset = shaping.spoonProbeOffset,
             .dropped = [this] { dropLump(); },
             .missed = [this] { scoopSpoon.run(moveTo(0.8s, shaping.spoonRest)); }});
    shapingBoard->rollFor(firstPlate, shaping.ballHome, [this](std::size_t ballsPlaced) {
        // With three places, counts 1 and 2 fetch another spoonful and 3 ends the stage.
        if (ballsPlaced == firstPlate.balls.size()) return allShaped();
        scoop(ballsPlaced, 0s);
    });
}

void ShapingStep::addSprites() {
    board = addSprite("r1_board.png", shaping.boardStart, {.scale = shaping.boardScale});
    if (flouring) {
        boardFlour =
            addSprite("r1_boardflour.png", flouring->boardFlour, {.scale = shaping.boardScale, .opacity = kHidden});
    }

    // The order of adding matters: the mixture has to come between the bowl and its front.
    bowl = MixingBowl(*this, shaping.bowlStart, {.scale = shaping.propScale});
    bowlMixture = bowl.addLayer(shaping.mixture);
    bowl.addFront();

    firstPlate = addEmptyPlate(*this, shaping.plateStart, shaping.propScale, shaping.ball, shaping.places);
    if (flouring) addFlouringSprites();

    boardBall = addSprite(shaping.lump, shaping.boardBall, {.scale = 0.8f, .opacity = kHidden});
    scoopSpoon = addSpoon(*this, shaping.spoonFill, shaping.spoonStart,
                          {.scale = shaping.propScale, .opacity = kBusy, .anchor = shaping.spoonAnchor});
    scoopSpoon.fill->opacity = kHidden;
    // Built in place, as its callbacks keep its address, and after boardBall, whose picture it
    // reads.
    shapingBoard.emplace(*this, boardBall, PlateSlots(*this, shaping.plateSlots), shaping.rolling);
}

void ShapingStep::addFlouringSprites() {
    const float size = shaping.propScale;
    // It shares the first plate's starting point, which is free by the time allShaped() brings
    // this one in.
    secondPlate = addEmptyPlate(*this, shaping.plateStart, size, flouring->ball, flouring->places);
    flourIcon = addSprite("r1_panelTool_4.png", flouring->iconStart, {.scale = size, .opacity = kBusy});
    flourSpoon = addSpoon(*this, kFlourOnSpoon, flouring->spoonStart, {.scale = size, .anchor = shaping.spoonAnchor});
    flourPourAnim = addPowderFall(*this, kFallingFlour, flouring->fall, size);
}

// The opening: the bowl makes room, and the spoon comes and takes the first spoonful.
void ShapingStep::setBackground() {
    const Action makeRoom = after(0.5s, together(moveTo(0.5s, shaping.bowl), scaleTo(0.5s, scaled(shaping.bowlScale))));
    bowl.run(makeRoom);
    // The mixture is a sprite of its own and gets the same action, so that it shrinks and moves
    // with the bowl.
    bowlMixture->run(makeRoom);
    // At 1 s the bowl has just finished making room: 0.5 s of waiting and 0.5 s of moving.
    board->run(after(1s, jumpTo(shaping.board)));
    scoopSpoon.run(springTo(0.7s, shaping.spoonRest, 0.8s));
    firstPlate.dish->run(arrive(1.7s, shaping.plate, 0.8s));
    run(after(0.7s, call(toolComeSound)));
    // The spoon's 0.7 s and 0.8 s add up to 1.5 s, so the first scoop finds it at rest.
    run(after(1.5s, call([this] { scoop(0, 0.2s); })));
}

void ShapingStep::scoop(std::size_t spoonfulsTaken, Duration mixtureSinksAfter) {
    scoopSpoon.body->run(sequence(turnTo(0.2s, -12), turnTo(0.2s, 12), offer(0s, kSpoonHint)));
    // dropLump() left the fill hidden at its landing point, so it is first put back and tilted
    // unseen. It appears after 0.4 s, when the body has finished its two turns.
    scoopSpoon.fill->run(sequence(jumpTo(shaping.spoonRest), turnTo(0s, -12), wait(0.2s), turnTo(0.2s, 12), appear()));
    // Indexed from 0 for the first spoonful, so `leftovers` needs an entry for each ball of the
    // plate: three balls use 0, 1 and 2. A shorter list makes at() throw.
    const Shaping::Leftover leftover = shaping.leftovers.at(spoonfulsTaken);
    bowlMixture->run(after(mixtureSinksAfter, scaleTo(leftover.sinking, scaled(leftover.scale))));
}

void ShapingStep::dropLump() {
    clickAfter(0s);
    praiseAfter(1.5s);
    const Action tip = sequence(moveTo(0.5s, shaping.spoonOver), turnTo(0.3s, -5));
    scoopSpoon.body->run(sequence(tip, wait(1s), together(moveTo(0.5s, shaping.spoonRest), turnTo(0.5s, 5))));
    scoopSpoon.fill->run(sequence(tip, moveTo(0.5s, shaping.fillLanding), vanish()));
    // Rolling gave the previous ball its finished picture, so the lump's must be restored before
    // it fades in.
    boardBall->setImage(shaping.lump);
    // The tip takes 0.8 s and the fall 0.5 s, so the ball appears at 1.3 s, just as the fill
    // vanishes on landing.
    boardBall->run(after(1.3s, together(scaleTo(0.2s, scaled(1)), fadeIn(0.2s))));
    // The spoon is back at 2.3 s (0.8 + 1 + 0.5), so the hand does not cross it.
    shapingBoard->offerHand(2.8s);
}

// Reads `flouring` throughout, so a step built without one has to override this.
void ShapingStep::allShaped() {
    const Action clearAway = together(moveTo(0.5s, at(-189, 252)), scaleTo(0.5s, scaled(0.8f)));
    bowl.run(clearAway);
    scoopSpoon.body->run(clearAway);
    firstPlate.dish->run(after(0.5s, moveTo(0.8s, flouring->firstPlate)));
    secondPlate.dish->run(springTo(0.8s, flouring->secondPlate, 0.8s));
    flourIcon->run(sequence(springTo(0.8s, flouring->icon), offer(0s, kFlourHint)));
    flourSpoon.run(springTo(0.8s, flouring->spoon));
    // The last ball's praise is still to come. It is a timer, and a frame's timers follow its actions.
    run(after(flouring->praiseChangesAfter, call([this] { setBallPraise(flouring->ballPraise); })));

    addFlourDrag();
    // Points the board at the second plate, which also closes the drag to the first.
    shapingBoard->coat({.from = firstPlate,
                        .platePositions = flouring->platePositions,
                        .plateHint = kPlateHint,
                        .to = secondPlate,
                        .ballHome = shaping.boardBall});
}

void ShapingStep::addFlourDrag() {
    Drag drag = spoonTool(*this, {flourIcon, flourSpoon, flourPourAnim, boardFlour}, flouring->pour);
    if (flouring->pickedByIcon) drag.grip = flourIcon;
    addDrag(drag, [this] {
        if (flouring->clicks) clickAfter(0s);
        // Arms the first plate only once the flour is dropped, so no ball can be taken to a bare
        // board. Between later balls, coat() arms it.
        firstPlate.dish->run(offer(2.5s, kPlateHint));
    });
}

}  // namespace game
