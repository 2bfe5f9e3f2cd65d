/*
 * Runs one cooking step as a set of taps and drags. A touch goes through the registered taps; one
 * that picks up a drag sets `held`, which later moves carry along until it arrives or the finger
 * lifts. Arrival runs the drag's dropped callback, lifting early its missed one. A sprite's
 * opacity tells whether it may be touched, and offer() arms it together with a hint. finish() ends
 * the step and leads to the next scene.
 */
#include "game/cooking/cooking_step.h"

#include <utility>

#include "game/app/globals.h"
#include "game/common/numbered.h"
#include "game/scenes/routing.h"

namespace game {
namespace {

constexpr std::string_view kChime = "ParticleSound2.mp3";
constexpr int kPraiseVoices = 16;

Callback both(Callback first, Callback second) {
    return [first = std::move(first), second = std::move(second)] {
        if (first) first();
        if (second) second();
    };
}

}  // namespace

CookingStep::CookingStep(const StepFrame& frame) : RecipeLayer(std::string(frame.event)), frame(frame) {
    if (frame.habits.writesWinSize) WinSize = visibleSize();
    // Needs WinSize noted first, and must itself come before addTopBar(), whose height depends on
    // the offset set here.
    fitToScreen(frame.habits.squeezesByWinSize ? WinSize : kDesignSize);
    if (frame.habits.writesScaleRatio) SCALE_RATIO = 1;

    addSprite("Recepiebg.png", visibleSize().centre());
    addTopBar();
    dropArea = addTarget(frame.dropArea, frame.dropAreaScale);
    touchProbe = addTarget(kParked, frame.probeScale);
}

Sprite* CookingStep::addTarget(Point position, float scale) {
    // At z -100 it lies behind the background, so it serves only for measuring.
    return addSprite("CloseNormal.png", position, {.scale = scale, .z = -100});
}

void CookingStep::addTap(Sprite* sprite, std::uint8_t state, Callback tapped) {
    taps.push_back({sprite, [=] { return sprite->opacity == state; }, std::move(tapped)});
}

void CookingStep::addDrag(Drag drag, Callback then) {
    drag.dropped = both(std::move(drag.dropped), std::move(then));
    // The tap and `held` refer to this stored drag, so it must neither move nor be removed while
    // the step lives.
    const Drag& added = drags.emplace_back(std::move(drag));
    const auto ready = [this, &added] { return !held && isArmed(added.gate) && (!added.allowed || added.allowed()); };
    taps.push_back({added.grip, ready, [this, &added] { pickUp(added); }});
}

void CookingStep::addTool(Drag drag, Callback then) {
    // Tools get their turns in the order they are added, and each waits until the one before has
    // been dropped. This replaces any condition the drag brought along.
    drag.allowed = [this, turn = toolCount++] { return toolStep == turn; };
    addDrag(std::move(drag), both([this] { ++toolStep; }, std::move(then)));
}

void CookingStep::acceptTouch() {
    hideHint();
    playSound(kClick);
}

void CookingStep::touchBegan(Point screenPoint) {
    touchTopBar(screenPoint);
    // A point that cannot be converted counts as far off the screen.
    finger = fromScreen(screenPoint).value_or(kParked);
    for (const Tap& tap : taps) {
        // Readiness is checked as the loop goes, so once one drag is picked up, no other under the
        // same finger follows.
        if (tap.sprite->isUnder(screenPoint) && tap.ready()) tap.tapped();
    }
}

void CookingStep::pickUp(const Drag& drag) {
    acceptTouch();
    // Set before carryToFinger(), which reads it.
    held = &drag;
    drag.gate->opacity = drag.gateWhileHeld;
    if (drag.jumpsToFinger) carryToFinger();
    if (drag.picked) drag.picked();
}

void CookingStep::carryToFinger() {
    for (Sprite* const sprite : held->carried) sprite->position = finger;
}

void CookingStep::touchMoved(Point screenPoint) {
    if (!held) return;
    finger = fromScreen(screenPoint).value_or(kParked);
    carryToFinger();
    // The probe, not the finger, is tested: with an offset of -100, 0 and the finger at 400, 300,
    // it sits at 300, 300. It must be moved before the test below.
    touchProbe->position = finger + held->probeOffset;
    touchProbe->scale = scaled(frame.probeScale * held->probeGrowth);
    // `held` is cleared before the callback runs, so lifting the finger afterwards does not count
    // as a miss.
    if (held->hasArrived ? held->hasArrived() : probeMeetsDropArea()) std::exchange(held, nullptr)->dropped();
}

void CookingStep::touchEnded() {
    if (!held) return;
    const Drag& drag = *std::exchange(held, nullptr);
    drag.missed();
    // Arms the gate after the return time and repeats the hint shown last.
    drag.gate->run(offer(drag.returnTime, hintStep));
}

void CookingStep::keyReleased(Key key) {
    if (key == Key::back && frame.habits.backKeyRoutes) isLevelNo = kToSelection;
    RecipeLayer::keyReleased(key);
}

void CookingStep::setHints(const std::vector<Point>& hintFrom, Point hintTarget) {
    hints.clear();
    for (const Point from : hintFrom) hints.push_back({from, hintTarget});
}

void CookingStep::showHint(int number) {
    hintStep = number;
    // Hints count from 1, so hint 2 is at index 1; at() throws for a number without a hint.
    hintHand.show(hints.at(number - 1));
}

Action CookingStep::hint(int number) {
    return call([this, number] { showHint(number); });
}

Action CookingStep::offer(Duration delay, int hintNumber) {
    return sequence(wait(delay), hint(hintNumber), arm());
}

void CookingStep::toolTouchSound() {
    playSound("Click7.mp3");
}

void CookingStep::saltSound() {
    playSound("SaltSound.mp3");
}

void CookingStep::praise(std::string_view particleFile, Point position) {
    playSound(kChime);
    addBurst(particleFile, position);
    playSound(numbered("vac_snd_%d.mp3", randomNumber(1, kPraiseVoices)));
}

void CookingStep::setToolComplete() {
    praise("ToolCompleteParticle.plist", frame.praise);
}

void CookingStep::setBallParticle() {
    praise(ballPraise.file, ballPraise.position);
}

void CookingStep::praiseBall() {
    if (ballPraise.atOnce) {
        setBallParticle();
    } else {
        schedule(&CookingStep::setBallParticle, 0s);
    }
}

Action CookingStep::withPowderSound(Action fall) {
    // One id serves all falls, so two must not overlap, or the first sound could no longer be
    // stopped. This sound ignores the sound switch.
    return sequence(call([this] { powderSoundId = audio().playEffect("pwdersound.mp3"); }), std::move(fall),
                    call([this] { audio().stopEffect(powderSoundId); }));
}

Action CookingStep::withStream(Node* stream, Action pour) {
    const auto start = [this, stream] {
        stream->visible = true;
        // With the sound off the id is 0, which the stop below accepts.
        waterSoundId = loopSound("water.mp3");
    };
    const auto stop = [this, stream] {
        stream->visible = false;
        audio().stopEffect(waterSoundId);
    };
    return sequence(call(start), std::move(pour), call(stop));
}

void CookingStep::FullscreenParticle() {
    playSound(kChime);
    addBurst("FullSComp.plist", frame.finale);
}

void CookingStep::replaceScreen() {
    // Also ends loops whose sequence never reached its own stop.
    audio().stopEffects();
    scenes().replace(frame.next(), Transition::slideIn(1s));
}

void CookingStep::finish(Duration confettiAfter, Duration nextStepAfter) {
    // Both delays count from this call: with 1 s and 4 s, the confetti has 3 s before the next
    // scene slides in.
    schedule(&CookingStep::FullscreenParticle, confettiAfter);
    schedule(&CookingStep::replaceScreen, nextStepAfter);
}

}  // namespace game
