/*
 * Supplies the layout, pictures and timings for shaping three balls from the green mixture and
 * then pressing them flat with flour. The step's sequence is left to ShapingStep, which receives
 * one description for each of the two stages. This class adds only the hint points.
 */
#include "game/recipes/harabhara_kabab/harabhara_kabab_view3.h"

#include "game/recipes/harabhara_kabab/harabhara_kabab_view4.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{128};

constexpr StepFrame kFrame{.event = "Level_2_3",
                           .habits = kKababHabits,
                           .dropArea = shifted(531, 329),
                           .probeScale = 0.5f,
                           .praise = shifted(528, 338),
                           .next = HarabharaKababView4::createScene};

// The bowl shows the picture with which the stirring in HarabharaKababView2 ends. There are three
// leftovers for three plate slots, and the last is 0 because the third ball uses up the mixture.
// The rolling path ends at (513, 200), the hand's own position.
Shaping shapingStage() {
    return {
        .boardStart = at(1234, 306),
        .board = shifted(534, 306),

        .mixture = "r3_mixanim_5.png",
        .bowlStart = at(514, 376),
        .bowl = shifted(159, 252),
        .leftovers = {{0.75f}, {0.55f}, {0}},

        .spoonFill = "r3_spoonmixture.png",
        .spoonStart = at(-226, 424),
        .spoonRest = shifted(320, 348),
        .spoonOver = shifted(725, 426),
        .fillLanding = shifted(700, 400),

        .lump = "r3_boardball_1.png",
        .ball = "r3_boardball_2.png",
        .boardBall = shifted(525, 332),
        .rolling = {.hand = shifted(513, 200),
                    .path = {shifted(510, 222), shifted(529, 218), shifted(514, 210), shifted(513, 200)}},

        .plateStart = at(1276, 202),
        .plate = at(698, 202),
        .plateSlots = {at(630, 246), at(752, 250), at(694, 192)},
        .ballPraise = {"r1_ballParticle3.plist", at(700, 218)},
    };
}

// Both plates matter here: the first has three positions, one for each ball, and the second lies
// at the other side. The ball picture is the one HarabharaKababView4 uses for its raw balls, so it
// has to be changed in both.
Flouring flatteningStage() {
    return {
        .boardFlour = shifted(537, 328),
        .iconStart = at(1189, 409),
        .icon = at(691, 409),
        .pickedByIcon = true,
        .spoonStart = at(1224, 524),
        .spoon = at(808, 534),
        .fall = shifted(534, 441),
        .pour = {.home = at(808, 524),
                 .over = shifted(685, 587),
                 .exit = at(1220, 587),
                 .layerFade = 2s,
                 .boxStays = 2.5s,
                 .boxExitX = 1224},
        .clicks = false,

        .firstPlate = shifted(182, 197),
        .platePositions = {at(-50, 244), at(76, 238), at(7, 193)},
        .secondPlate = at(678, 202),
        .ball = "r3_ball_1.png",
        .ballPraise = {"r1_ballParticle4.plist", shifted(878, 218)},
        .praiseChangesAfter = 1.3s,
    };
}

}  // namespace

HarabharaKababView3::HarabharaKababView3() : ShapingStep(kFrame, shapingStage(), flatteningStage()) {
    constexpr Point kBoard = shifted(557, 294);
    // The groups follow the course of play: mixture to board, rolling on the board, ball to plate,
    // flour to board, and plate to board. kBoard is a point for the hints only and differs
    // slightly from the board's own position.
    setHints({{shifted(258, 277), kBoard},
              {kBoard},
              {kBoard, at(691, 220)},
              {at(748, 522), kBoard},
              {shifted(228, 140), kBoard}});
}

}  // namespace game
