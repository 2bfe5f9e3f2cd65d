/*
 * Describes the frying of the three kababs to FryingStep, which runs the step, and reacts when all
 * of them are done. The outcome is recorded in a global before the scene gives way to
 * DecorationView.
 */
#include "game/recipes/harabhara_kabab/harabhara_kabab_view4.h"

#include "game/app/globals.h"
#include "game/serving/decoration_view.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{128};
// Carries 70 more than shifted. The stove, pan and second plate use it, while the first plate uses
// the smaller offset.
constexpr LayoutOffset farShifted{128 + 70};

constexpr StepFrame kFrame{.event = "Level_2_4",
                           .habits = {.writesWinSize = false},
                           .dropArea = farShifted(512, 480),
                           .praise = farShifted(519, 486),
                           .next = DecorationView::createScene};

// The frying frames begin with the raw ball's picture, so a ball does not visibly change the
// moment it starts to fry. Plate positions and plate slots both number three, one for each kabab.
Frying frying() {
    return {
        .stove = {.stove = farShifted(500, 351), .stoveSwitch = farShifted(512, 257), .pan = farShifted(515, 476)},
        .rawBall = "r3_ball_1.png",
        .fryingFrames = {"r3_ball_1.png", "r3_ball_2.png"},
        .fullColander = "r3_v4_colanderdone.png",
        .firstPlate = {.rest = shifted(182, 202), .announced = false},
        .secondPlate = {.rest = farShifted(786, 202), .announced = false},
        .platePositions = {shifted(128, 244), shifted(254, 238), shifted(195, 193)},
        .plateSlots = {farShifted(808, 246), farShifted(890, 250), farShifted(872, 192)},
        .colander = {.scale = 0.9f,
                     .anchor = {0.9f, 0.5f},
                     .entry = at(747, 514),
                     .fullHome = at(510, 510),
                     .emptyProbeOffset = at(-180, 0),
                     .fullProbeGrowth = 2},
        .ballPraise = {"r1_ballParticle3.plist", farShifted(808, 208)},
    };
}

}  // namespace

HarabharaKababView4::HarabharaKababView4() : FryingStep(kFrame, frying()) {
    setHints({{farShifted(535, 210)},
              {shifted(209, 184), farShifted(540, 426)},
              {at(675, 515), at(360, 500)},
              {at(499, 511), at(575, 275)}});
}

// The global is set before finish(), so that it already holds its value when the next scene is
// created.
void HarabharaKababView4::allFried() {
    RECEPIENO = 2;
    finish();
}

}  // namespace game
