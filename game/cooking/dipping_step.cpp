/*
 * Runs the making of the batter and the dipping of the balls. setBowl() must come before
 * setTools(), because the tools and drags are handed pointers to the bowl's layers. Each tool's
 * drop calls back to offer the next one, and the drop of the stirring spoon brings the plates.
 * From then on dip() and ballPlaced() take turns, linked by dippedBallReady, until the second
 * plate is full and allDipped() is called.
 */
#include "game/cooking/dipping_step.h"

#include "game/cooking/moves.h"
#include "game/cooking/stirring.h"

namespace game {
namespace {

enum { kFlourHint = 1, kJugHint, kStirHint, kDipHint, kPlaceHint };

constexpr Stirring::Frames kBatterFrames{"r1_v3_mix2.png", "r1_v3_mix2.png", "r1_v3_mix1.png", "r1_v3_mix2.png",
                                         "r1_v3_mix3.png", "r1_v3_mix2.png", "r1_v3_mix3.png"};

}  // namespace

// The parameter has been moved from when the body runs, so the body must read the member through
// `this->`.
DippingStep::DippingStep(const StepFrame& frame, Dipping dipping) : CookingStep(frame), dipping(std::move(dipping)) {
    setBallPraise(this->dipping.ballPraise);
}

// The dipped ball goes down behind the batter and the bowl's front.
void DippingStep::setBowl() {
    bowl = MixingBowl(*this, dipping.bowl, {.scale = dipping.propScale});
    bowlFlour = bowl.addHiddenLayer("r1_v3_flour.png");
    bowlWater = bowl.addHiddenLayer("r1_v3_mixwater.png");
    dippedBall = addSprite(dipping.plainBall, dipping.aboveBatter, {.opacity = kHidden});
    bowlBatter = bowl.addHiddenLayer("r1_v3_mix4.png");
    bowl.addFront();
}

void DippingStep::setTools() {
    setBatterTools();
    setPlates();
}

void DippingStep::setBatterTools() {
    // The icons start busy, so that none can be picked before its turn; offer() arms them.
    Sprite* const bigSpoonIcon = addSprite("r1_panelTool_4.png", dipping.bigSpoonIcon.start, {.opacity = kBusy});
    Sprite* const jugIcon = addSprite("r1_paneljug.png", dipping.jugStart, {.opacity = kBusy});
    Sprite* const mixingSpoonIcon = addSprite(kMixingSpoonIcon, dipping.mixingSpoonIcon.start, {.opacity = kBusy});
    const Spoon bigSpoon =
        addSpoon(*this, "bigspoonflour.png", dipping.bigSpoonStart, dipping.bigSpoonLook, "bigspoon.png");
    bigSpoon.fill->position = dipping.bigSpoonFillStart;
    Sprite* const flourPourAnim = addPowderFall(*this, kFallingFlour, dipping.fall, 0.8f);
    Sprite* const mixingSpoon = addMixingSpoon(*this, kMixingSpoon, dipping.propScale);

    // The spoon lands after 0.5 + 0.6 = 1.1 s and is offered 1 s later. The jug and the mixing
    // spoon land at 2 s and 2.5 s, but wait for the tool before them.
    bigSpoonIcon->run(sequence(arrive(0.5s, dipping.bigSpoonIcon.rest, 0.6s), offer(1s, kFlourHint)));
    bigSpoon.run(springTo(0.5s, dipping.flourPour.home));
    jugIcon->run(arrive(1s, dipping.jugPour.home, 1s));
    mixingSpoonIcon->run(arrive(1.5s, dipping.mixingSpoonIcon.rest, 1s));

    // The inner lambda runs long after this method has returned, so it must hold its values by
    // copy.
    const auto thenOffer = [this](Sprite* nextTool, int hintNumber) {
        return [this, nextTool, hintNumber] {
            clickAfter(0s);
            praiseAfter(2.5s);
            nextTool->run(offer(2.5s, hintNumber));
        };
    };
    // The order of the addTool() calls must match the order of the offers, or an armed tool would
    // refuse the pick.
    addTool(spoonTool(*this, {bigSpoonIcon, bigSpoon, flourPourAnim, bowlFlour}, dipping.flourPour),
            thenOffer(jugIcon, kJugHint));
    addTool(jugTool(*this, jugIcon, bowlWater, dipping.jugPour), thenOffer(mixingSpoonIcon, kStirHint));
    addTool(stirringTool(*this, {.icon = mixingSpoonIcon,
                                 .spoon = mixingSpoon,
                                 .home = dipping.mixingSpoonHome,
                                 .frameLayer = bowlWater,
                                 .frames = kBatterFrames,
                                 .fading = {bowlFlour},
                                 .bowlFrontOverlay = dipping.frontCoversSpoon ? bowl.addFrontOverlay(3) : nullptr}),
            [this] { bringPlates(); });
}

void DippingStep::setPlates() {
    firstPlate = addFullPlate(*this, dipping.firstPlate.start, dipping.propScale, dipping.plainBall, threePlaces());
    secondPlate = addEmptyPlate(*this, dipping.secondPlate.start, dipping.propScale, dipping.coatedBall, threePlaces());
    // All three boxes lie at one point, so the drops fill places 0, 1 and 2 in turn.
    plateSlots = PlateSlots(*this, Points(3, dipping.plateSlot));
    heldBall = addSprite(dipping.plainBall, kParked);

    addBallDrags(*this, {firstPlate, heldBall, dipping.platePositions, [this] { dip(); }});
    // Keeps the ball from being taken while it is still moving through the batter.
    const auto isReady = [this] { return dippedBallReady; };
    addDrag(placingDrag(*this, {dippedBall, heldBall, dipping.aboveBatter, secondPlate, plateSlots, isReady}),
            [this] { ballPlaced(); });
}

void DippingStep::bringPlates() {
    praiseAfter(0s);
    bowlBatter->opacity = kShown;
    firstPlate.dish->run(
        sequence(wait(0.5s), moveTo(0.8s, dipping.firstPlate.rest), call(toolComeSound), offer(0s, kDipHint)));
    secondPlate.dish->run(arrive(0.8s, dipping.secondPlate.rest, 0.8s));
}

void DippingStep::dip() {
    clickAfter(0s);
    praiseAfter(3s);
    // One sprite serves for every ball, so the coated picture of the last round must be undone.
    // The trip takes 1 + 1 + 1 = 3 s, when the praise is due too.
    dippedBall->setImage(dipping.plainBall);
    dippedBall->opacity = kShown;
    dippedBall->run(sequence(moveTo(1s, dipping.inBatter), showImage(dipping.coatedBall), wait(1s),
                             moveTo(1s, dipping.aboveBatter), hint(kPlaceHint),
                             call([this] { dippedBallReady = true; })));
}

void DippingStep::ballPlaced() {
    dippedBallReady = false;
    // With three places the third drop makes the count 3 and ends the dipping; before that the
    // dish, disarmed by the pick, is armed again.
    if (++ballsPlaced == secondPlate.balls.size()) return allDipped();
    firstPlate.dish->opacity = kArmed;
    showHint(kDipHint);
}

void DippingStep::clearBowlAway() const {
    // The layers share one position, so one absolute move keeps them stacked. MixingBowl::run()
    // reaches only the back and the front.
    const Action leave = moveTo(0.5s, {atX(-189), dipping.bowl.y});
    bowl.run(leave);
    runOnEach({bowlWater, bowlBatter}, leave);
}

}  // namespace game
