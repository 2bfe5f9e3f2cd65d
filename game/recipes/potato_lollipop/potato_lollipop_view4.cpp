/*
 * Supplies the stove, colander and plate layout that FryingStep plays, and ends the recipe's own
 * scenes. The raw ball and its three places on the plate repeat those of the dipping scene, so the
 * change between the two doesn't show. Once the balls are done, allFried() records the recipe's
 * number and finishes towards DecorationView.
 */
#include "game/recipes/potato_lollipop/potato_lollipop_view4.h"

#include "game/app/globals.h"
#include "game/serving/decoration_view.h"

namespace game {
namespace {

constexpr StepFrame kFrame{.event = "Level_4_4",
                           .habits = kLollipopHabits,
                           .dropArea = at(384, 480),
                           .praise = at(391, 486),
                           .next = DecorationView::createScene};

constexpr Point kFirstPlate = at(54, 202);
// All three plate slots are this one point, and the last hint ends on it.
constexpr Point kPlateSlot = at(585, 215);

Frying frying() {
    return {
        .stove = {.stove = at(372, 351), .stoveSwitch = at(384, 257), .pan = at(387, 476)},
        .rawBall = "r2_ball_1.png",
        .fryingFrames = {"r2_ball_2.png", "r2_ball_3.png", "r2_ball_4.png", "r2_ball_5.png"},
        .fullColander = "r2_v4_colanderdone.png",
        .firstPlate = {.rest = kFirstPlate, .announced = false},
        .secondPlate = {.rest = at(588, 202), .announced = false},
        .platePositions = {at(128, 244), at(254, 238), at(195, 193)},
        .plateSlots = Points(3, kPlateSlot),
        .colander = {.scale = 0.9f,
                     .anchor = {0.9f, 0.5f},
                     .entry = at(777, 514),
                     .fullHome = at(577, 514),
                     .emptyProbeOffset = at(-180, 0),
                     .fullProbeGrowth = 2},
        .ballPraise = {"r1_ballParticle2.plist", at(610, 208)},
    };
}

}  // namespace

PotatoLollipopView4::PotatoLollipopView4() : FryingStep(kFrame, frying()) {
    constexpr Point kPan = at(412, 426);
    // A single point is a tap, here beside the stove switch at (384, 257). The last two hints
    // start on the colander's sprite because it moves: it enters at x 777 and rests at 577 when
    // full.
    setHints({{at(385, 260)},
              {kFirstPlate, kPan},
              {.to = kPan, .startsOn = colanderSprite()},
              {.to = kPlateSlot, .startsOn = colanderSprite()}});
}

void PotatoLollipopView4::allFried() {
    // Set before finish(), so that the number is in place for whatever the ending leads to.
    RECEPIENO = 4;
    finish(1.5s, 1.5s);
}

}  // namespace game
