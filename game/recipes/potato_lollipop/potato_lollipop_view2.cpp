/*
 * Describes two stages for ShapingStep: three balls are shaped from the mixture, then coated on a
 * floured board. shapingStage() and flouringStage() supply pictures, positions and timings, and
 * the constructor passes both to the base class and adds the hints. There is no gesture code here;
 * kFrame leads on to PotatoLollipopView3.
 */
#include "game/recipes/potato_lollipop/potato_lollipop_view2.h"

#include "game/recipes/potato_lollipop/potato_lollipop_view3.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{117};
constexpr LayoutOffset raised{117, 48};

constexpr StepFrame kFrame{.event = "Level_4_2",
                           .habits = kLollipopHabits,
                           .dropArea = raised(531, 329),
                           .probeScale = 0.5f,
                           .praise = at(410, 350),
                           .finale = at(512, 384),
                           .next = PotatoLollipopView3::createScene};

// Three leftovers, 0.75, 0.55 and 0, go with three balls, so both this list and plateSlots change
// with their number. All three slots are the same point.
Shaping shapingStage() {
    return {
        .boardStart = raised(1234, 306),
        .board = shifted(534, 306),

        .mixture = "r2_mixanim_4.png",
        .bowlStart = at(514, 376),
        .bowl = shifted(159, 252),
        .leftovers = {{0.75f}, {0.55f}, {0}},

        .spoonFill = "r2_spoonmixture.png",
        .spoonStart = at(-226, 424),
        .spoonRest = shifted(320, 348),
        .spoonOver = shifted(725, 426),
        .fillLanding = shifted(700, 400),

        .lump = "r2_boardball_1.png",
        .ball = "r2_boardball_2.png",
        .boardBall = shifted(525, 332),
        .ballHome = at(405, 335),
        .rolling = {.hand = shifted(513, 200),
                    .path = {shifted(510, 222), shifted(529, 218), shifted(514, 210), shifted(513, 200)}},

        .plateStart = at(1276, 202),
        .plate = shifted(876, 202),
        .plateSlots = Points(3, at(725, 225)),
        .ballPraise = {"r1_ballParticle8.plist", at(740, 225)},
    };
}

// Three platePositions and three places match the three shaped balls. secondPlate stands where the
// shaping stage has its plate, and the ball picture moves on from r2_boardball_2.png to
// r2_boardball_3.png.
Flouring flouringStage() {
    return {
        .boardFlour = shifted(537, 328),
        .iconStart = at(1189, 409),
        .icon = at(689, 409),
        .spoonStart = at(1224, 524),
        .spoon = at(806, 534),
        .fall = shifted(534, 441),
        .pour = {.home = at(806, 524),
                 .over = shifted(685, 587),
                 .exit = at(1220, 587),
                 .layerFade = 2s,
                 .boxStays = 2.5s,
                 .boxExitX = 1224},

        .firstPlate = shifted(182, 197),
        .platePositions = {shifted(128, 244), shifted(254, 238), shifted(195, 193)},
        .secondPlate = shifted(876, 202),
        .ball = "r2_boardball_3.png",
        .places = {at(99, 136), at(243, 142), at(181, 78)},
        .ballPraise = {"r1_ballParticle9.plist", at(740, 225)},
    };
}

}  // namespace

PotatoLollipopView2::PotatoLollipopView2() : ShapingStep(kFrame, shapingStage(), flouringStage()) {
    constexpr Point kBoard = shifted(557, 294);
    // One hint for each action in order: mixture to board, rolling, ball to plate, flour to board,
    // ball to flour. The fourth is tied to flourSpoon, which can be read here because the base
    // class is constructed before this body runs.
    setHints({{shifted(258, 277), kBoard},
              {kBoard},
              {kBoard, at(730, 220)},
              {.from = shifted(922, 431), .to = kBoard, .repeatsOn = flourSpoon.body},
              {shifted(228, 140), kBoard}});
}

}  // namespace game
