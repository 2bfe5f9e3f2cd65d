/*
 * Cooks the gravy between two taps on the stove switch. The first tap lights the stove and brings
 * chilli, onion and garlic; the garlic's callback brings the sauce, the balls and the green onion.
 * Each tool's callback offers the next one, and the green onion's unlocks the switch for the
 * second tap, which finishes the step. panContents, moveTools and pourAnims are parallel lists
 * indexed by tool, and stoveState decides whether the switch may be turned off.
 */
#include "game/recipes/manchurian/manchurian_view5.h"

#include "game/app/globals.h"
#include "game/common/numbered.h"
#include "game/cooking/moves.h"
#include "game/serving/decoration_view.h"

namespace game {
namespace {

// Serves as kFrame.next, so RECEPIENO gets its value when the following scene is asked for, and
// before DecorationView is created.
Scene serve() {
    RECEPIENO = 3;
    return DecorationView::createScene();
}

constexpr LayoutOffset shifted{120};

constexpr StepFrame kFrame{.event = "Level_3_5",
                           .habits = kManchurianHabits,
                           .dropArea = shifted(509, 496),
                           .praise = shifted(519, 486),
                           .next = serve};

// Indexes kPanel, kIngredients and the three lists built from it, so a new tool needs a row at the
// same position in both tables.
enum { kChilli, kOnion, kGarlic, kSauce, kBalls, kGreenOnion };

constexpr PanelTool kPanel[]{
    {"r3_v2_PanelTool_chilli.png", at(-157, 245), shifted(157, 233)},
    {"r4_v5_PanelTool_1.png", at(-129, 425), shifted(129, 425)},
    {"r4_v5_PanelTool_2.png", at(1280, 408), shifted(803, 233)},
    {"saucebowl_anim1.png", at(-129, 233), shifted(129, 370)},
    {"r4_v5_PanelTool_6.png", at(1283, 233), shifted(831, 200)},
    {"r3_v2_PanelTool_been.png", at(-124, 233), shifted(124, 222)},
};

struct Ingredient {
    std::string_view carried;
    std::string_view inPan;
    std::string_view falling;  ///< only for those that come in the small bowl
    // The landing point for rows that give none; the chilli alone sets its own, slightly different
    // one.
    Point fall = shifted(598, 520);
};

constexpr Ingredient kIngredients[]{
    {"r3_v2_MoveTool_chilli.png", "r3_V1_bowlmix_1.png", "r4_chilly_anim%d.png", shifted(598, 526)},
    {"r4_V5_moveTool_2.png", "r4_V5_bowlTool2.png", "r4_onion_anim%d.png"},
    {"r4_V5_moveTool_3.png", "r4_V5_bowlTool3.png", "r4_garlic_anim%d.png"},
    {"saucebowl_anim1.png", "r4_V5_bowlTool5.png"},
    {"r4_v5_PanelTool_6.png", "r4_V5_bowlTool4.png"},
    {"r3_v2_MoveTool_been.png", "r4_V5_bowlTool6.png", "r4_greenonion_anim%d.png"},
};

constexpr Point kInPan = shifted(507, 470);
constexpr Point kPourPoint = shifted(649, 595);
constexpr Point kContentsPoint = shifted(649, 605);

// Hints are counted from 1: the switch has the first, and tool t has t + 2. Chilli (0) uses hint 2
// and green onion (5) uses hint 7, the last of the seven set in the constructor.
enum { kSwitchHint = 1, kFirstToolHint };

// One round takes 5 s: four moves of 1 s and a wait of 1 s. Each target is worked out from kInPan
// and not from the current position, so endless repetition can't make the food drift.
Action simmer() {
    return forever(sequence(moveTo(1s, kInPan + at(-3, 3)), moveTo(1s, kInPan + at(3, 0)), wait(1s),
                            moveTo(1s, kInPan + at(3, -3)), moveTo(1s, kInPan + at(3, 0))));
}

}  // namespace

ManchurianView5::ManchurianView5()
    : CookingStep(kFrame),
      stove(*this, {.stove = shifted(500, 351), .stoveSwitch = shifted(512, 257), .pan = shifted(515, 476)}, kUnlit) {
    setBackground();
    addTools();

    addTap(stove.switchSprite(), kUnlit, [this] { switchOn(); });
    // Registered from the start, but it ignores taps until the green onion's callback has set
    // maySwitchOff.
    addTap(stove.switchSprite(), kArmed, [this] {
        if (stoveState == StoveState::maySwitchOff) switchOff();
    });

    constexpr Point kPan = shifted(531, 446);
    setHints({{shifted(536, 203)},
              {shifted(176, 149), kPan},
              {shifted(161, 334), kPan},
              {shifted(909, 150), kPan},
              {shifted(172, 326), kPan},
              {shifted(858, 162), kPan},
              {shifted(154, 138), kPan}});
    showHint(kSwitchHint);
}

void ManchurianView5::setBackground() {
    stove.addToPan("r3_oil.png");
    oilParticle = stove.addOilParticle();
    for (const Ingredient& ingredient : kIngredients) {
        // Scale 0 keeps the food out of sight until plopIn() brings it up.
        panContents.push_back(addSprite(ingredient.inPan, kInPan, {.scale = 0}));
    }
    // The sauce is the exception: it spreads by fading in, so it needs full size and zero
    // visibility at the start.
    panContents[kSauce]->scale = scaled(1);
    panContents[kSauce]->opacity = kHidden;
    stove.addPanFront();

    panelTools = Panel(*this, kPanel, kFirstToolHint);
    smallBowl.addBack(*this);
    for (const Ingredient& ingredient : kIngredients) moveTools.push_back(addSprite(ingredient.carried, kParked));
    for (const Ingredient& ingredient : kIngredients) {
        // Sauce and balls don't come in the small bowl. They get an empty entry all the same, to
        // keep the list indexed by tool.
        pourAnims.push_back(ingredient.falling.empty() ? FallingFood{}
                                                       : addFallingFood(*this, ingredient.falling, ingredient.fall));
    }
    smallBowl.addFront(*this);

    ballsSlide = addSprite("r4_v5_moveTool_5.png", kContentsPoint, {.opacity = kHidden});
    // The same tilt that the plate swings to in tipBallsIn(), so the sliding balls line up with
    // it.
    ballsSlide->angle = -65;
    gravyParticle = addEmitter("gravyParticle.plist", shifted(605, 562));
    gravyParticle->visible = false;
}

void ManchurianView5::addTools() {
    addBowlful(kChilli, 1s, [this] { panelTools.offer(kOnion, 2.5s); });
    addBowlful(kOnion, 1s, [this] {
        // The onion changes to its second picture 4 s later, while the next tool is already on
        // offer.
        panContents[kOnion]->run(after(4s, showImage("r4_V5_bowlTool2_2.png")));
        panelTools.offer(kGarlic, 2.5s);
    });
    addBowlful(kGarlic, 1s, [this] { bringSecondBatch(); });
    addTool(carryOff(panelTools[kSauce], {moveTools[kSauce]}), [this] { pourSauce(); });
    addTool(carryOff(panelTools[kBalls], {moveTools[kBalls]}), [this] { tipBallsIn(); });
    addBowlful(kGreenOnion, 1.5s, [this] {
        // The state changes before the hint appears, so a tap that answers the hint is accepted.
        run(sequence(wait(4s), call([this] { stoveState = StoveState::maySwitchOff; }), hint(kSwitchHint)));
    });
}

// For tools whose ingredient has a falling animation; the others have an empty pourAnims entry.
// The small bowl is shared, so its tools take turns with it.
void ManchurianView5::addBowlful(int tool, Duration hold, const Callback& then) {
    const Bowlful bowlful{panelTools[tool], smallBowl, moveTools[tool], pourAnims[tool]};
    addTool(smallBowlTool(*this, bowlful, {kPourPoint, kContentsPoint, hold}), [this, tool, then] {
        panContents[tool]->run(plopIn(1s));
        praiseAfter(1.6s);
        then();
    });
}

void ManchurianView5::switchOn() {
    hideHint();
    stove.switchOn(kShown);
    oilParticle->visible = true;
    panelTools.bringAndOffer(kChilli, 0.5s, 1s);
    panelTools.bring(kOnion, 1s);
    panelTools.bring(kGarlic, 1.5s);
}

void ManchurianView5::bringSecondBatch() {
    panelTools.bringAndOffer(kSauce, 2.5s, 1s);
    panelTools.bring(kBalls, 3s);
    panelTools.bring(kGreenOnion, 3.5s);
}

// The bowl is carried as saucebowl_anim1.png, the first of the five draining pictures, so the
// animation starts from what is already on screen. The gravy stream accompanies the draining only.
void ManchurianView5::pourSauce() {
    clickAfter(0s);
    praiseAfter(1.6s);
    const Action draining = playFrames(0.35s, numberedUpTo("saucebowl_anim%d.png", 5));
    moveTools[kSauce]->run(
        sequence(swingTo(kPourPoint, -65), withStream(gravyParticle, draining), withdraw(kExitRight)));
    panContents[kSauce]->run(fillIn(1.5s));
    panelTools.offer(kBalls, 2s);
}

void ManchurianView5::tipBallsIn() {
    clickAfter(0.5s);
    praiseAfter(1.6s);
    moveTools[kBalls]->run(
        sequence(swingTo(kPourPoint, -65), showImage("r1_plate.png"), wait(0.2s), withdraw(kExitRight)));
    // Takes over from the plate: its picture changes to r1_plate.png while this separate sprite
    // shows the balls sliding into the pan, then vanishes as the pan's own balls stand in for it.
    ballsSlide->run(
        sequence(wait(0.5s), appear(), swingTo(shifted(519, 586), 0), moveTo(0.5s, shifted(516, 500)), vanish()));
    panContents[kBalls]->run(plopIn(1.5s));
    // The green onion starts moving too, though it is still at scale 0, so it joins the simmering
    // as soon as it plops in.
    runOnEach({panContents[kSauce], panContents[kBalls], panContents[kGreenOnion]}, simmer());
    panelTools.offer(kGreenOnion, 3s);
}

void ManchurianView5::switchOff() {
    hideHint();
    // Leaving maySwitchOff makes the tap handler ignore further taps, so finish() is called once.
    stoveState = StoveState::switchedOff;
    stove.switchOff(kHidden);
    oilParticle->visible = false;
    finish();
}

}  // namespace game
