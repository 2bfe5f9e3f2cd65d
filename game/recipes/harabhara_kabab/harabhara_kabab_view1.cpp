/*
 * Cooks the two parts of the kabab mixture in one pan, first the spinach and then four vegetables,
 * before going on to the mixer. Switching on the stove brings the spinach; it is boiled, lifted
 * out with the colander and put on a plate. The pan is then reused with oil, the vegetables are
 * added one by one, fried and lifted out the same way. The colander is dragged four times, and
 * colanderStage decides which of those drags is allowed. When the fried mix is on its plate, the
 * stove disappears and setMixtureView is scheduled.
 */
#include "game/recipes/harabhara_kabab/harabhara_kabab_view1.h"

#include "game/common/numbered.h"
#include "game/cooking/moves.h"
#include "game/recipes/harabhara_kabab/harabhara_kabab_view2.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{120};

constexpr StepFrame kFrame{.event = "Level_2_1",
                           .habits = kKababHabits,
                           .dropArea = shifted(504, 372),
                           .praise = shifted(519, 486),
                           .next = HarabharaKababView2::createScene};

// The mixer's hints follow these.
enum { kSwitchHint = 1, kSpinachHint, kDrainHint, kUnloadHint, kFirstVegetableHint, kScoopHint = 9, kServeHint };

// The hint constants count these entries from 1. The vegetables take 5 to 8, so kScoopHint is 9; a
// fifth vegetable would need its own entry here and move that number to 10.
std::vector<Hint> allHints() {
    constexpr Point kPan = shifted(525, 467);
    constexpr Point kJar = shifted(545, 677);
    return {
        {at(409, 230)},             // stove switch
        {at(208, 153), kPan},       // spinach
        {shifted(805, 455), kPan},  // empty colander
        {kPan, at(675, 211)},       // full colander
        {at(125, 203), kPan},       // chilli
        {at(108, 426), kPan},       // capsicum
        {at(658, 413), kPan},       // green onion
        {at(638, 234), kPan},       // peas
        {shifted(805, 455), kPan},  // empty colander
        {kPan, at(675, 211)},       // full colander
        {shifted(214, 260), kJar},  // drained spinach
        {at(654, 213), kJar},       // fried vegetables
        {at(683, 343), kJar},       // lid
        {at(401, 337)},             // mixer button
    };
}

constexpr PanelTool kPanel[]{
    {"r3_v2_PanelTool_chilli.png", at(-157, 245), shifted(238, 233)},
    {"r3_v2_PanelTool_capsicum.png", at(-129, 425), at(108, 426)},
    {"r3_v2_PanelTool_been.png", at(1280, 408), at(658, 413)},
    {"r3_v2_PanelTool_peas.png", at(1283, 233), at(638, 234)},
};

struct Vegetable {
    std::string_view carried;
    std::string_view falling;
    Point fall;
};

// Rows match kPanel by index: setVegetables uses one number for the icon, the carried picture, the
// falling pieces and the layer in the pan.
constexpr Vegetable kVegetables[]{
    {"r3_v2_MoveTool_chilli.png", "r4_chilly_anim%d.png", shifted(598, 480)},
    {"r3_v2_MoveTool_capsicum.png", "r4_g_capsi_anim%d.png", shifted(598, 490)},
    {"r3_v2_MoveTool_been.png", "r4_greenonion_anim%d.png", shifted(598, 480)},
    {"r3_v2_MoveTool_peas.png", "r4_peas_anim%d.png", shifted(598, 490)},
};
constexpr int kVegetableCount = std::size(kVegetables);

constexpr BowlPour kVegetablePour{
    .over = shifted(649, 555), .contentsOver = shifted(649, 565), .hold = 1.5s, .exit = at(1200, 546)};

// Shared by the stove, the spinach in the pan and the vegetable layers, so that the food keeps the
// pan's size.
constexpr float kStoveScale = 0.8f;
constexpr Point kSpinachRest = at(155, 202);
constexpr Point kPlateRest = shifted(796, 202);
constexpr Point kPlateTarget = at(635, 211);

}  // namespace

// Plate and food are separate sprites, so each movement is run on both to keep them together.
void HarabharaKababView1::Dish::run(const Action& action) const {
    runOnEach({plate, food}, action);
}

// The order of the setup matters. The spinach drag copies the sprite pointers that setBackground
// creates, and addColanderDrags uses the colander, which has to be built first. The stove starts
// hidden until the info cards are done.
HarabharaKababView1::HarabharaKababView1()
    : CookingStep(kFrame),
      stove(*this,
            {.stove = shifted(500, 331),
             .stoveSwitch = shifted(510, 253),
             .pan = shifted(515, 436),
             .scale = kStoveScale},
            kHidden) {
    setBackground();
    setVegetables();
    colander.emplace(*this, Colander::Layout{.scale = 0.8f, .entry = shifted(805, 514), .fullHome = shifted(775, 514)});
    setMixture();
    setInfo();
    setHints(allHints());
    setBallPraise({"ToolCompleteParticle.plist", at(808, 208)});

    addTap(stove.switchSprite(), kUnlit, [this] { switchOn(); });
    addDrag({.gate = spinach.plate,
             .carried = {spinach.plate, spinach.food},
             .dropped = [this] { boilSpinach(); },
             .missed = [this] { spinach.run(moveTo(0.8s, kSpinachRest)); }});
    addColanderDrags();
}

void HarabharaKababView1::setInfo() {
    infoCards.emplace(*this, InfoCards::Deck{.files = "r3_info_%d.png", .count = 3, .exitX = -500, .buttonAfter = 1.2s},
                      [this] { schedule(&HarabharaKababView1::setBgAction, 1.5s); });
}

// The contents of the pan are added before its front. Everything belonging to the stove is then
// hidden, to be shown by setBgAction.
void HarabharaKababView1::setBackground() {
    panSpinach = addSprite("r3_platespinch.png", shifted(502, 434), {.scale = kStoveScale, .opacity = kHidden});
    panLiquid = stove.addToPan("r3_V1_water.png");
    panLiquid->opacity = kHidden;
    oilParticle = stove.addOilParticle();
    stove.addPanFront();
    stove.setOpacity(kHidden);

    spinach = addDish("r3_platespinch.png", at(-205, 202), kShown);
    spinachFallAnim = addFallingFood(*this, "spinch_anim_%d.png", shifted(332, 666), /*mirrored=*/false);
    // These two wait at the right with the plate alone visible; putOnPlate shows the food. They
    // use the same resting place one after the other.
    drainedSpinach = addDish("r3_platedonespinch_2.png", at(1225, 202), kHidden);
    friedMix = addDish("r3_doneplate.png", at(1225, 202), kHidden);
}

HarabharaKababView1::Dish HarabharaKababView1::addDish(std::string_view foodFile, Point position,
                                                       std::uint8_t foodOpacity) {
    return {addSprite("r3_plate.png", position, {.opacity = kBusy}),
            addSprite(foodFile, position, {.opacity = foodOpacity})};
}

void HarabharaKababView1::setVegetables() {
    panelTools = Panel(*this, kPanel, kFirstVegetableHint);
    // The layers start at scale 0 and grow to the stove's scale when their vegetable is poured.
    for (const std::string& file : numberedUpTo("r3_V1_bowlmix_%d.png", kVegetableCount)) {
        panContents.push_back(addSprite(file, shifted(507, 430), {.scale = 0}));
    }
    // One small bowl carries all four vegetables, so their pictures and falling pieces are added
    // between its back and front.
    SmallBowl smallBowl;
    smallBowl.addBack(*this);
    std::vector<Sprite*> moveTools;
    for (const Vegetable& vegetable : kVegetables) moveTools.push_back(addSprite(vegetable.carried, kParked));
    std::vector<FallingFood> pourAnims;
    for (const Vegetable& vegetable : kVegetables) {
        pourAnims.push_back(addFallingFood(*this, vegetable.falling, vegetable.fall));
    }
    smallBowl.addFront(*this);

    for (int k = 0; k < kVegetableCount; ++k) {
        addTool(smallBowlTool(*this, {panelTools[k], smallBowl, moveTools[k], pourAnims[k]}, kVegetablePour),
                [this, k] {
                    panContents[k]->run(plopIn(1s, kStoveScale));
                    praiseAfter(1.5s);
                    // The first three vegetables each offer the next one after 3 s. The fourth,
                    // with k at 3, has no successor and starts the frying.
                    if (k + 1 < kVegetableCount) {
                        panelTools.offer(k + 1, 3s);
                    } else {
                        fryVegetables();
                    }
                });
    }
}

// Scooping and unloading each happen twice with the same colander, so every drag is tied to one
// stage. The stage is compared when the drag is checked, not when it is registered, and moves from
// drain to unload, scoop, waitForPlate and serve.
void HarabharaKababView1::addColanderDrags() {
    const auto add = [this](ColanderStage stage, Drag drag, void (HarabharaKababView1::*then)()) {
        drag.allowed = [this, stage] { return colanderStage == stage; };
        addDrag(std::move(drag), [this, then] { (this->*then)(); });
    };
    add(ColanderStage::drain, colander->scooping("r3_coriander.png"), &HarabharaKababView1::drainSpinach);
    add(ColanderStage::unload, colander->unloading(), &HarabharaKababView1::unloadSpinach);
    add(ColanderStage::scoop, colander->scooping("r3_corianderDoneMix.png"), &HarabharaKababView1::scoopVegetables);
    add(ColanderStage::serve, colander->unloading(), &HarabharaKababView1::serveVegetables);
}

void HarabharaKababView1::setBgAction() {
    stove.setOpacity(kShown);
    panLiquid->opacity = kShown;
    // The switch gets the same opacity value that its tap was registered with.
    stove.switchSprite()->opacity = kUnlit;
    showHint(kSwitchHint);
}

// The stove is never switched off again: its sound ends with the step.
void HarabharaKababView1::switchOn() {
    acceptTouch();
    stove.switchOn(kShown);
    spinach.plate->run(sequence(arrive(0s, kSpinachRest, 1s), offer(0s, kSpinachHint)));
    spinach.food->run(springTo(0s, kSpinachRest, 1s));
    drainedSpinach.plate->run(arrive(0s, kPlateRest, 1s));
    // The hidden food travels with its plate, so it is already in place when putOnPlate shows it.
    drainedSpinach.food->run(springTo(0s, kPlateRest, 1s));
}

void HarabharaKababView1::boilSpinach() {
    clickAfter(0.5s);
    praiseAfter(1s);
    moveDropArea(at(381, 424));

    const Action tip = swingTo(shifted(307, 666), 25);
    // The plate tips, waits and leaves to the left at its own height, while the food on it
    // vanishes as soon as it has tipped and the falling pieces take over.
    spinach.plate->run(sequence(tip, wait(0.5s), withdraw({atX(-250), spinach.plate->position.y})));
    spinach.food->run(sequence(tip, vanish()));
    spinachFallAnim.fall();

    const Action boiling = repeat(
        5, playFrames(0.5s, {"r3_platedonespinch_2.png", "r3_platedonespinch_1.png", "r3_platedonespinch_2.png"}));
    // The sound's id is kept in a member because it is stopped by a later callback. Frying reuses
    // that member, which works because the boiling loop has been stopped by then.
    const auto boiled = [this] {
        audio().stopEffect(panSoundId);
        colander->enter(kDrainHint);
    };
    panSpinach->run(sequence(wait(0.95s), appear(), call([this] { panSoundId = loopSound("waterboil.mp3"); }),
                             wait(1.5s), boiling, call(boiled)));
    // The water starts to fade at 2.5 s, about when the boiling frames begin after waits of 0.95 s
    // and 1.5 s.
    panLiquid->run(after(2.5s, fadeOut(7s)));
}

// From here the target is the plate instead of the pan, so the stage and the drop area change
// together.
void HarabharaKababView1::drainSpinach() {
    panSpinach->opacity = kHidden;
    colanderStage = ColanderStage::unload;
    moveDropArea(kPlateTarget);
    showHint(kUnloadHint);
}

void HarabharaKababView1::unloadSpinach() {
    putOnPlate(drainedSpinach);
    colanderStage = ColanderStage::scoop;
    moveDropArea(shifted(508, 463));

    // The water sprite has faded out during boiling and now serves as the oil, which is why it
    // needs both a new picture and its opacity back.
    panLiquid->setImage("r3_oil.png");
    panLiquid->opacity = kShown;
    oilParticle->visible = true;
    // All four vegetables come in half a second apart, but the first alone is offered; the others
    // wait for the handlers in setVegetables.
    panelTools.bringAndOffer(0, 1.5s, 2s);
    panelTools.bring(1, 2s);
    panelTools.bring(2, 2.5s);
    panelTools.bring(3, 3s);
}

void HarabharaKababView1::fryVegetables() {
    moveDropArea(at(372, 447));
    oilParticle->run(after(1s, hide()));
    panLiquid->run(after(1s, fadeOut(3s)));

    const auto fried = [this] {
        audio().stopEffect(panSoundId);
        colander->enter(kScoopHint);
    };
    // The last layer is reused to show the finished mix. The loop hides it too, so it must be
    // shown again afterwards.
    const auto showAsOne = [this] {
        for (Sprite* const layer : panContents) layer->opacity = kHidden;
        panContents.back()->setImage("r3_doneplate.png");
        panContents.back()->opacity = kShown;
    };
    // The frying sound runs from 1 s to 4 s, when the colander is sent in.
    run(sequence(wait(1s), call([this] { panSoundId = loopSound("OilHotSound.mp3"); }), wait(3s), call(fried), wait(1s),
                 call(showAsOne)));
}

void HarabharaKababView1::scoopVegetables() {
    panContents.back()->opacity = kHidden;
    // No drag is registered for this stage, so the full colander cannot be unloaded while the
    // empty plate is still on its way. The plate takes 1 s, and the stage changes to serve after
    // the same time.
    colanderStage = ColanderStage::waitForPlate;
    moveDropArea(kPlateTarget);
    friedMix.run(springTo(0s, kPlateRest, 1s));
    run(sequence(wait(1s), hint(kServeHint), call([this] { colanderStage = ColanderStage::serve; })));
}

void HarabharaKababView1::serveVegetables() {
    putOnPlate(friedMix);
    // The dish needs 1.5 s to leave, 0.5 s of waiting and 1 s of moving, so the stove disappears
    // as it goes and the mixture view follows at 1.6 s.
    run(after(1.5s, call([this] { stove.setOpacity(kHidden); })));
    stove.switchSprite()->run(after(1.5s, vanish()));
    schedule(&HarabharaKababView1::setMixtureView, 1.6s);
}

// Shared by the spinach and the fried mix: the food appears on the waiting plate at once, and the
// dish then leaves to the right.
void HarabharaKababView1::putOnPlate(const Dish& dish) {
    clickAfter(0s);
    praiseBall();
    dish.food->opacity = kShown;
    dish.run(springTo(0.5s, at(1270, 202), 1s));
}

}  // namespace game
