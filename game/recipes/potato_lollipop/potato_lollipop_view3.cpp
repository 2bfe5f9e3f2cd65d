/*
 * Supplies the pictures, points and timings from which DippingStep plays the batter and dipping
 * scene. The base receives the frame and the table from dippingStage() before the constructor's
 * body puts in the bowl, the tools and finally the hints. The rests of the jug and the mixing
 * spoon serve both the table and the hints, so each is named once.
 */
#include "game/recipes/potato_lollipop/potato_lollipop_view3.h"

#include "game/recipes/potato_lollipop/potato_lollipop_view4.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{128};
constexpr LayoutOffset farShifted{128 + 100};

constexpr StepFrame kFrame{.event = "Level_4_3",
                           .habits = kLollipopHabits,
                           .dropArea = shifted(512, 515),
                           .praise = shifted(512, 515),
                           .finale = at(512, 384),
                           .next = PotatoLollipopView4::createScene};

constexpr Point kJugRest = farShifted(900, 399);
constexpr Point kMixingSpoonRest = farShifted(862, 212);

// The plates' pairs hold an entry point beyond the edge, then the resting place: the first plate
// goes from x -206 to 182. The ball's coated picture and platePositions recur in
// PotatoLollipopView4 and must match there.
Dipping dippingStage() {
    return {
        .bowl = shifted(514, 376),

        .bigSpoonIcon = {at(-163, 278), at(163, 278)},
        .bigSpoonStart = at(-150, 488),
        .bigSpoonFillStart = at(-150, 438),
        .bigSpoonLook = {.anchor = {0.9f, 0.8f}},
        .fall = shifted(534, 451),
        .flourPour = {.home = at(425, 438),
                      .over = shifted(828, 664),
                      .exit = at(-150, 338),
                      .layerFade = 2s,
                      .boxStays = 2.5s,
                      .boxExitX = -120},

        .jugStart = at(1200, 399),
        .jugPour = {.spout = {27, 138}, .probeOffset = at(-10, 0), .home = kJugRest, .over = shifted(628, 605)},

        .mixingSpoonIcon = {at(1262, 212), kMixingSpoonRest},
        .mixingSpoonHome = farShifted(840, 393),

        .plainBall = "r2_boardball_3.png",
        .coatedBall = "r2_ball_1.png",
        .aboveBatter = shifted(521, 526),
        .inBatter = shifted(522, 352),
        .firstPlate = {at(-206, 202), shifted(182, 197)},
        .secondPlate = {at(1276, 202), farShifted(876, 202)},
        .platePositions = {at(128, 244), at(254, 238), at(195, 193)},
        .plateSlot = at(640, 215),
        .ballPraise = {"r1_ballParticle1.plist", at(645, 215)},
    };
}

}  // namespace

PotatoLollipopView3::PotatoLollipopView3() : DippingStep(kFrame, dippingStage()) {
    setBowl();
    setTools();
    // The hints' aim, above and to the right of the bowl's own place at (514, 376); if the bowl
    // moves, this has to move too.
    constexpr Point kBowl = shifted(543, 444);
    // Drags in the order of the work: four end at the bowl, and the last goes from there to the
    // plate slot.
    setHints({{at(190, 225), kBowl},
              {kJugRest, kBowl},
              {kMixingSpoonRest, kBowl},
              {at(70, 215), kBowl},
              {kBowl, at(640, 215)}});
}

}  // namespace game
