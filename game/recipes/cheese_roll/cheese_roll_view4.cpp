/*
 * Describes the frying of the three crumbed balls and leaves the running of it to FryingStep. It
 * is the recipe's last cooking step: the frame's next function records the recipe number and then
 * opens the decoration scene.
 */
#include "game/recipes/cheese_roll/cheese_roll_view4.h"

#include "game/app/globals.h"
#include "game/serving/decoration_view.h"

namespace game {
namespace {

// The number is set before the scene is created, so code that runs while the scene is being built
// already reads 1.
Scene serve() {
    RECEPIENO = 1;
    return DecorationView::createScene();
}

constexpr StepFrame kFrame{.event = "Level_1_4",
                           .habits = kCheeseRollHabits,
                           .dropArea = at(384, 450),
                           .praise = at(384, 440),
                           .finale = at(512, 384),
                           .next = serve};

// Both offsets share the first value; the pan alone uses the second one, with its extra -40.
constexpr LayoutOffset shifted{130};
constexpr LayoutOffset lowered{130, -40};

// The raw ball is the crumbed picture from CheeseRollView3, and the plate positions are the same
// three as there, so the balls appear to carry over unchanged.
Frying frying() {
    return {
        .stove = {.stove = shifted(500, 351),
                  .stoveSwitch = shifted(512, 278),
                  .pan = lowered(515, 476),
                  .scale = 0.8f},
        .rawBall = "r1_ball_2.png",
        .fryingFrames = {"r1_ball_3.png", "r1_ball_4.png"},
        .fullColander = "r1_v4_colanderdone.png",
        .firstPlate = {.scale = 0.8f, .rest = at(152, 185)},
        .secondPlate = {.scale = 0.8f, .delay = 1.3s, .rest = at(635, 185)},
        .platePositions = {at(128, 244), at(254, 238), at(195, 193)},
        .plateSlots = Points(3, at(640, 187)),
        .colander = {.scale = 0.7f,
                     .anchor = {0.6f, 0.5f},
                     .entry = at(610, 552),
                     .fullHome = at(506, 465),
                     .emptyProbeOffset = at(-100, 0)},
        .ballPraise = {.file = "r1_ballParticle7.plist", .position = at(640, 187), .atOnce = true},
    };
}

}  // namespace

CheeseRollView4::CheeseRollView4() : FryingStep(kFrame, frying()) {
    // The hints follow the order of play: switch, raw ball, empty colander, full colander.
    constexpr Point kPan = at(384, 445);
    setHints({{at(406, 240)}, {at(155, 197), kPan}, {at(549, 535), kPan}, {kPan, at(805, 166)}});
}

}  // namespace game
