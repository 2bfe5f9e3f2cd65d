/*
 * Runs the frying as a cycle of callbacks over gestures that are all declared at the start.
 * switchOn() arms the first plate; then fry(), liftOut() and serve() follow one another for each
 * ball. The dish's arming, colanderFull and stoveState decide which gesture is open. When the last
 * ball is served the switch is unlocked, and switchOff() ends in allFried().
 */
#include "game/cooking/frying_step.h"

#include "game/cooking/moves.h"

namespace game {
namespace {

enum { kSwitchHint = 1, kBallHint, kScoopHint, kServeHint };

constexpr std::uint8_t kSwitchedOff = 253;

Action entrance(const Frying::PlateEntry& entry) {
    return entry.announced ? arrive(entry.delay, entry.rest, 0.8s) : springTo(entry.delay, entry.rest, 0.8s);
}

}  // namespace

FryingStep::FryingStep(const StepFrame& frame, const Frying& frying)
    : CookingStep(frame), fryingFrames(frying.fryingFrames), stove(*this, frying.stove, kBusy) {
    setBallPraise(frying.ballPraise);
    setBackground(frying);
    // The gestures take copies of the plates and use the colander, so setBackground() must have
    // made them.
    addGestures(frying);

    stove.switchSprite()->run(offer(1.3s, kSwitchHint));
    firstPlate.dish->run(entrance(frying.firstPlate));
    secondPlate.dish->run(entrance(frying.secondPlate));
}

void FryingStep::setBackground(const Frying& frying) {
    oil = stove.addToPan("r1_v4_oil.png");
    panBall = stove.addToPan(frying.rawBall, at(4, 4));
    panBall->opacity = kHidden;
    oilParticle = stove.addOilParticle();
    stove.addPanFront();

    firstPlate = addFullPlate(*this, at(-206, 202), frying.firstPlate.scale, frying.rawBall, frying.places);
    // The last frame is the fried ball, so the served balls look like the one lifted out. The list
    // of frames must not be empty.
    secondPlate = addEmptyPlate(*this, at(1276, 202), frying.secondPlate.scale, fryingFrames.back(), frying.places);
    heldBall = addSprite(frying.rawBall, kParked);
    colander.emplace(*this, frying.colander);
    plateSlots = PlateSlots(*this, frying.plateSlots);
}

void FryingStep::addGestures(const Frying& frying) {
    addTap(stove.switchSprite(), kArmed, [this] { switchOn(); });
    // This tap matches the switch whenever it is busy, so the state check is what keeps a touch
    // during the cooking from ending it.
    addTap(stove.switchSprite(), kBusy, [this] {
        if (stoveState == StoveState::maySwitchOff) switchOff();
    });
    addBallDrags(*this, {firstPlate, heldBall, frying.platePositions, [this] { fry(); }});

    Drag scooping = colander->scooping(frying.fullColander);
    // The flag shares the colander between two drags: empty it can only scoop, full it can only
    // serve.
    scooping.allowed = [this] { return !colanderFull; };
    addDrag(scooping, [this] { liftOut(); });

    Drag serving = colander->unloading();
    serving.allowed = [this] { return colanderFull; };
    // serve() uses the result of the same lookup directly, so a drop must mean that a free place
    // was found.
    serving.hasArrived = [this] { return plateSlots.placeUnderProbe(secondPlate) != nullptr; };
    addDrag(serving, [this] { serve(); });
}

void FryingStep::switchOn() {
    acceptTouch();
    stove.switchOn(kBusy);
    oilParticle->visible = true;
    // Each pass lasts 4 × 2 = 8 s and ends where it began, so the oil never creeps away.
    const Point still = oil->position;
    oil->run(forever(sequence(moveTo(2s, still + at(-5, 4)), moveTo(2s, still),  //
                              moveTo(2s, still + at(5, 6)), moveTo(2s, still))));
    firstPlate.dish->opacity = kArmed;
    showHint(kBallHint);
}

void FryingStep::fry() {
    praiseAfter(0s);
    oilSoundId = loopSound("OilHotSound.mp3");
    panBall->opacity = kShown;
    // The last ball left its final frame on this sprite.
    panBall->setImage(fryingFrames.front());
    panBall->run(sequence(repeat(5, playFrames(0.5s, fryingFrames)), call([this] { colander->enter(kScoopHint); })));
    // Every ball adds a rocking loop, and the newest one is the one that shows.
    panBall->run(forever(sequence(turnTo(2.5s, -10), turnTo(2s, 10), turnTo(2s, 0), wait(1s))));
}

void FryingStep::liftOut() {
    audio().stopEffect(oilSoundId);
    panBall->opacity = kHidden;
    colanderFull = true;
    showHint(kServeHint);
}

void FryingStep::serve() {
    colanderFull = false;
    plateSlots.placeUnderProbe(secondPlate)->opacity = kShown;
    praiseBall();
    // With three places, the first two balls offer the plate again and the third unlocks the
    // switch.
    if (++ballsServed < secondPlate.balls.size()) {
        firstPlate.dish->run(offer(0.5s, kBallHint));
    } else {
        stoveState = StoveState::maySwitchOff;
        showHint(kSwitchHint);
    }
}

void FryingStep::switchOff() {
    acceptTouch();
    // Leaving maySwitchOff at once keeps a second touch from ending the step twice.
    stoveState = StoveState::switchedOff;
    stove.switchOff(kSwitchedOff);
    oilParticle->visible = false;
    oil->stopActions();
    allFried();
}

}  // namespace game
