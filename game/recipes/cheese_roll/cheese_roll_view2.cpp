/*
 * Describes the shaping and flouring of three balls as data and leaves the running of both stages
 * to ShapingStep. The constructor builds the two descriptions, passes them to the base with the
 * frame, and then adds the hints.
 */
#include "game/recipes/cheese_roll/cheese_roll_view2.h"

#include "game/recipes/cheese_roll/cheese_roll_view3.h"

namespace game {
namespace {

constexpr StepFrame kFrame{.event = "Level_1_2",
                           .habits = kCheeseRollHabits,
                           .dropArea = at(384, 365),
                           .dropAreaScale = 2,
                           .praise = at(384, 360),
                           .finale = at(512, 384),
                           .next = CheeseRollView3::createScene};

// The board and plate start at the right and come in at an unchanged height: the board goes from
// (1234, 335) to (384, 335). The leftovers have one entry per ball, and the last is 0 because the
// third ball uses up the mixture.
Shaping shapingStage() {
    return {
        .propScale = 0.8f,
        .boardStart = at(1234, 335),
        .board = at(384, 335),
        .boardScale = 0.9f,

        .mixture = "r1_mixanim_5.png",
        .bowlStart = at(384, 376),
        .bowl = at(120, 200),
        .bowlScale = 0.6f,
        .leftovers = {{0.55f}, {0.55f}, {0}},

        .spoonFill = "r1_spoonmixture.png",
        .spoonAnchor = {0.7f, 0.8f},
        .spoonStart = at(-225, 262),
        .spoonRest = at(225, 262),
        .spoonProbeOffset = at(-100, -20),
        .spoonOver = at(544, 468),
        .fillLanding = at(520, 440),

        .lump = "r1_boardball_1.png",
        .ball = "r1_boardball_2.png",
        .boardBall = at(384, 355),
        .rolling = {.hand = at(384, 220),
                    .extraHand = {98, -7},
                    .path = {at(380, 202), at(399, 198), at(384, 190), at(383, 220)}},

        .plateStart = at(1276, 185),
        .plate = at(635, 185),
        .plateSlots = Points(3, at(635, 185)),
        .ballPraise = {"r1_ballParticle6.plist", at(632, 193)},
    };
}

// The spoon's resting place is given twice, as spoon and as pour.home, and the two must agree. The
// second plate stands where the shaping stage's plate stood, at (635, 185). The third ball picture
// is the one CheeseRollView3 starts with.
Flouring flouringStage() {
    return {
        .boardFlour = at(384, 358),
        .iconStart = at(-200, 409),
        .icon = at(100, 409),
        .spoonStart = at(-200, 500),
        .spoon = at(174, 500),
        .fall = at(404, 433),
        .pour = {.probeOffset = at(-100, -70),
                 .home = at(174, 500),
                 .over = at(500, 535),
                 .exit = at(-200, 535),
                 .layerFade = 2s,
                 .boxStays = 2.5s,
                 .boxExitX = -200},

        .firstPlate = at(152, 185),
        .platePositions = {at(128, 244), at(254, 238), at(195, 193)},
        .secondPlate = at(635, 185),
        .ball = "r1_boardball_3.png",
        .ballPraise = {.file = "r1_ballParticle5.plist", .position = at(632, 193), .atOnce = true},
    };
}

}  // namespace

CheeseRollView2::CheeseRollView2() : ShapingStep(kFrame, shapingStage(), flouringStage()) {
    constexpr Point kBoard = at(399, 326);
    // Entries with two points lead from a tool to its target; the entry with one point has no
    // target to drag to.
    setHints(
        {{at(206, 217), kBoard}, {kBoard}, {kBoard, at(660, 150)}, {at(164, 446), kBoard}, {at(181, 155), kBoard}});
}

}  // namespace game
