/*
 * Sets up the step in which seven balls are shaped from the batter. The class handles no gestures
 * itself: shapingStage() gives the pictures, positions and roll path to ShapingStep, and the
 * constructor adds the hints. Its one hook, allShaped(), ends the step, after which kFrame leads
 * on to ManchurianView3.
 */
#include "game/recipes/manchurian/manchurian_view2.h"

#include "game/recipes/manchurian/manchurian_view3.h"

namespace game {
namespace {

// The habits are spelled out here, while views 3 to 5 share kManchurianHabits, so a change to that
// constant doesn't reach this step.
constexpr StepFrame kFrame{.event = "Level_3_2",
                           .habits = {.writesScaleRatio = false, .backKeyRoutes = true},
                           .dropArea = at(408, 380),
                           .probeScale = 0.5f,
                           .praise = at(408, 338),
                           .next = ManchurianView3::createScene};

constexpr LayoutOffset raised{117, 48};

// leftovers and plateSlots have seven entries each, matching sevenPlaces(), so another number of
// balls means changing them together. The leftovers fall from 0.75 to 0 with the seventh.
Shaping shapingStage() {
    return {
        .boardStart = at(1234, 306),
        .board = at(412, 351),

        .mixture = "r4_mixanim_2.png",
        .bowlStart = at(514, 376),
        .bowl = at(153, 218),
        .leftovers = {{0.75f}, {0.65f}, {0.6f}, {0.55f}, {0.5f, 0.1s}, {0.45f, 0.1s}, {0}},

        .spoonFill = "r4_spoonmixture.png",
        .spoonStart = at(-226, 319),
        .spoonRest = at(326, 319),
        .spoonOver = raised(725, 426),
        .fillLanding = at(525, 428),

        .lump = "r4_boardball_1.png",
        .ball = "r4_boardball_2.png",
        .boardBall = at(408, 380),
        .rolling = {.hand = raised(513, 200),
                    .path = {raised(510, 222), raised(529, 218), raised(514, 210), raised(513, 200)},
                    .taps = 3},

        .plateStart = at(1276, 199),
        .plate = at(625, 199),
        .places = sevenPlaces(),
        .plateSlots = {at(535, 258), at(609, 263), at(693, 255), at(531, 203), at(599, 210), at(654, 194),
                       at(726, 201)},
        .ballPraise = {"r1_ballParticle10.plist", at(613, 247)},
    };
}

}  // namespace

ManchurianView2::ManchurianView2() : ShapingStep(kFrame, shapingStage()) {
    constexpr Point kBoard = at(405, 385);
    setHints({{at(258, 277), kBoard}, {kBoard}, {kBoard, at(627, 221)}});
}

void ManchurianView2::allShaped() {
    finish(1s, 2s);
}

}  // namespace game
