/*
 * Takes the cooking step through its blending phase, from filling the jar to pouring the paste
 * into a bowl. The constructor creates all sprites unseen and registers the drags and taps; show()
 * then reveals the mixer and offers the spinach. Each action unlocks the next: spinach,
 * vegetables, lid, start button, stop button. Sprite opacity doubles as state, deciding what can
 * be touched and which tap the button answers to.
 */
#include "game/recipes/harabhara_kabab/mixer.h"

#include "game/common/numbered.h"
#include "game/cooking/moves.h"
#include "game/cooking/pours.h"
#include "game/cooking/stove.h"

namespace game {
namespace {

// These index the hint list of the step that owns the mixer, so that list must have entries 11 to
// 14.
enum { kSpinachHint = 11, kVegetablesHint, kLidHint, kButtonHint };

constexpr LayoutOffset shifted{120};
constexpr LayoutOffset raised{120, 100};

// Shared by the base, the shadow and the layers of the jar, whose pictures are meant to lie
// exactly over one another.
constexpr Point kMixer = raised(514, 419);
constexpr Point kLidRest = shifted(809, 343);
constexpr Point kLeafPlateRest = at(175, 202);
constexpr Point kPeasPlateRest = shifted(816, 202);
constexpr Point greenBowlPosition = shifted(764, 200);

constexpr std::string_view kPaste = "r3_V1_mix_mix1.png";

}  // namespace

// Members are initialised in the order of their declaration, which is also the order of drawing.
// The step reference has to come first because addUnseen() already uses it.
Mixer::Mixer(CookingStep& step)
    : step(step),
      bowl(step, at(1200, 200), {.scale = 0.6f}),
      greenMix(bowl.addHiddenLayer("r3_v2_BowlTool_0.png")),
      mixerShadow(addUnseen("r3_V1_mix_shadow.png", kMixer)),
      mixerBase(addUnseen("r3_V1_mix_mixture_off.png", kMixer)),
      jarBack(addUnseen("r3_V1_mix_jug_bc.png", kMixer)),
      jarSpinach(addUnseen("r3_V1_mix_spinach.png", raised(511, 645))),
      jarVegetables(addUnseen("r3_V1_mix_peas.png", raised(511, 652))),
      mixerJar(addUnseen(kPaste, kMixer)),
      jarFront(addUnseen("r3_V1_mix_jug_up.png", kMixer)),
      jarLidShadow(addUnseen("r3_V1_mix_cap_shadow.png", kLidRest)),
      jarLid(addUnseen("r3_V1_mix_cap.png", kLidRest)),
      juiceParticle(addStream(jarFront, "greenjuiceParticle.plist", {225, 415}, -85)),
      mixerButton(addUnseen("r3_mixtureonbtn.png", raised(515, 259))),
      leafPlate(addUnseen("r3_doneplateleaf.png", at(-205, 202))),
      peasPlate(addUnseen("r3_doneplatepeas.png", at(1225, 202))),
      friedMixPortion(step.addSprite("r3_doneplate.png", kParked)),
      spinachPortion(step.addSprite("r3_platedonespinch_2.png", kParked)) {
    bowl.addFront();
    juiceParticle->setZ(-1);

    // The food appears in the jar at y = 645 and sinks to 445; the vegetables fall the same 200,
    // from 652 to 452.
    const Portion spinach{.plate = leafPlate,
                          .carried = spinachPortion,
                          .inJar = jarSpinach,
                          .plateRest = kLeafPlateRest,
                          .jarBottom = raised(511, 445),
                          .plateExit = at(-250, 445)};
    const Portion friedMix{.plate = peasPlate,
                           .carried = friedMixPortion,
                           .inJar = jarVegetables,
                           .plateRest = kPeasPlateRest,
                           .jarBottom = raised(511, 452),
                           .plateExit = at(1225, 545)};
    addPortionDrag(spinach, [this] {
        // this->step is needed because the constructor's parameter hides the member, and the
        // lambda captures only this.
        peasPlate->run(sequence(wait(1s), call(toolComeSound), this->step.offer(0s, kVegetablesHint)));
    });
    addPortionDrag(friedMix, [this] { jarLidShadow->run(this->step.offer(1s, kLidHint)); });
    addLidDrag();
    // One button has two taps, told apart by its opacity: unlit starts the mixer and armed stops
    // it. While it is kBusy it matches neither.
    step.addTap(mixerButton, kUnlit, [this] { switchOn(); });
    step.addTap(mixerButton, kArmed, [this] { switchOffAndPour(); });
}

Sprite* Mixer::addUnseen(std::string_view file, Point position) const {
    return step.addSprite(file, position, {.opacity = kHidden});
}

// Both plates slide in unseen; each shows when its turn comes.
void Mixer::show() {
    for (Sprite* const part : {mixerShadow, mixerBase, jarBack, jarFront, jarLid}) part->opacity = kShown;
    // The shadow is visible but not yet armed, so the lid cannot be taken before the vegetables
    // are in the jar.
    jarLidShadow->opacity = kBusy;
    step.moveDropArea(raised(514, 631));
    leafPlate->run(sequence(arrive(0s, kLeafPlateRest, 0.8s), step.offer(0s, kSpinachHint)));
    peasPlate->run(springTo(0s, kPeasPlateRest, 1s));
}

// The lambdas copy the Portion, since the constructor's own ones are gone by the time the player
// drags.
void Mixer::addPortionDrag(const Portion& portion, const Callback& then) const {
    const auto dropIn = [this, portion] {
        step.clickAfter(0s);
        step.praiseAfter(1s);
        portion.carried->position = kParked;
        portion.inJar->opacity = kShown;
        portion.inJar->run(moveTo(1s, portion.jarBottom));
        portion.plate->run(moveTo(1s, portion.plateExit));
    };
    // The plate's picture is read now, while it still shows the food. Picking up replaces it with
    // an empty plate, so reading it after a miss would restore the wrong one. The refill waits
    // 0.5s for the food to fly home.
    const auto putBack = [portion, refill = showImage(portion.plate->imageFile())] {
        portion.carried->run(flyHome(0.5s, portion.plateRest));
        portion.plate->run(after(0.5s, refill));
    };
    step.addDrag({.gate = portion.plate,
                  .carried = {portion.carried},
                  .returnTime = 0.5s,
                  .picked = [portion] { portion.plate->setImage("r3_plate.png"); },
                  .dropped = dropIn,
                  .missed = putBack},
                 then);
}

void Mixer::addLidDrag() const {
    const auto closeJar = [this] {
        step.clickAfter(0.3s);
        jarLid->run(moveTo(0.5s, raised(512, 589)));
        // The button lights up at 0.7s, just after the lid's 0.5s move.
        mixerButton->run(sequence(wait(0.7s), fadeTo(0s, kUnlit), step.hint(kButtonHint)));
    };
    step.addDrag({.gate = jarLidShadow,
                  .grip = jarLid,
                  .gateWhileHeld = kHidden,
                  .carried = {jarLid},
                  .returnTime = 0.5s,
                  .dropped = closeJar,
                  .missed = [this] { jarLid->run(moveTo(0.5s, kLidRest)); }});
}

void Mixer::switchOn() {
    step.acceptTouch();
    mixerButton->opacity = kBusy;
    // The button can stop the mixer only after 4s, by which time the 2s fade of the food is over.
    mixerButton->run(step.offer(4s, kButtonHint));
    runOnEach({jarVegetables, jarSpinach}, fadeOut(2s));
    mixerJar->opacity = kShown;
    mixerJar->run(forever(playFrames(0.2s, {"r3_V1_mix_mix3.png", "r3_V1_mix_mix2.png", std::string(kPaste)})));
    mixerSoundId = loopSound("MixtureRun.mp3");
}

void Mixer::switchOffAndPour() {
    audio().stopEffect(mixerSoundId);
    step.acceptTouch();
    step.clickAfter(0.2s);
    mixerButton->opacity = kHidden;
    // The blending loop would otherwise run for ever, and it may be halted on any of its pictures,
    // so the plain paste is put back before the jar is tipped.
    mixerJar->stopActions();
    mixerJar->setImage(kPaste);
    jarLid->run(moveTo(0.5s, at(1225, 514)));

    const Action bringBowl = moveTo(1s, greenBowlPosition);
    bowl.run(bringBowl);
    // The mix repeats the bowl's move to stay with it, and fills only once the bowl has arrived.
    greenMix->run(sequence(bringBowl, fillIn(1.5s)));

    const Action tip = after(0.5s, swingTo(shifted(533, 410), 85));
    const Action setDown = swingTo(kMixer, 0);
    const Action draining = playFrames(0.35s, numberedUpTo("jar_anim%d.png", 5));
    // The glass waits 2s while the paste plays its draining pictures, five at 0.35s or 1.75s. The
    // two should be changed together, or the paste and the jar will swing back apart.
    runOnEach({jarBack, jarFront}, sequence(tip, wait(2s), setDown));
    mixerJar->run(sequence(tip, step.withStream(juiceParticle, draining), setDown));
    step.finish(4s, 5s);
}

}  // namespace game
