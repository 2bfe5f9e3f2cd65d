/*
 * Sets up the frying of the seven balls as pure data for FryingStep: the stove, the two plates,
 * the colander and the pictures the balls pass through. The class adds nothing but hints, and
 * kFrame leads on to ManchurianView4.
 */
#include "game/recipes/manchurian/manchurian_view3.h"

#include "game/recipes/manchurian/manchurian_view4.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{120};

constexpr StepFrame kFrame{.event = "Level_3_3",
                           .habits = kManchurianHabits,
                           .dropArea = shifted(512, 480),
                           .praise = shifted(519, 486),
                           .next = ManchurianView4::createScene};

// rawBall is the picture that ManchurianView2 ends its shaping with, so the balls look the same
// when this step opens. platePositions and plateSlots hold seven points each, one list for each
// plate, and must keep the same length as sevenPlaces().
Frying frying() {
    return {
        .stove = {.stove = shifted(500, 351), .stoveSwitch = shifted(512, 257), .pan = shifted(515, 476)},
        .rawBall = "r4_boardball_2.png",
        .fryingFrames = {"r4_boardball_3.png", "r4_boardball_4.png", "r4_boardball_5.png"},
        .fullColander = "r4_v3_colanderdone.png",
        .places = sevenPlaces(),
        .firstPlate = {.scale = {1, 0.8f}, .rest = at(182, 202)},
        .secondPlate = {.scale = 0.8f, .delay = 1.3s, .rest = shifted(706, 202)},
        .platePositions = {at(88, 260), at(169, 272), at(250, 261), at(83, 204), at(153, 214), at(211, 198),
                           at(283, 202)},
        .plateSlots = {at(511, 250), at(574, 257), at(636, 250), at(511, 208), at(560, 210), at(609, 203),
                       at(664, 207)},
        .colander = {.start = at(1426, 534),
                     .scale = 0.7f,
                     .entry = shifted(825, 534),
                     .fullHome = shifted(625, 534),
                     .wings = at(1400, 534),
                     .fullProbeOffset = {-40, 0}},
        .ballPraise = {"r1_ballParticle2.plist", at(572, 211)},
    };
}

}  // namespace

ManchurianView3::ManchurianView3() : FryingStep(kFrame, frying()) {
    constexpr Point kPan = shifted(540, 426);
    // The hints follow the course of the work: the stove switch, the first plate to the pan, the
    // colander to the pan, then the pan to the second plate.
    setHints({{shifted(535, 212)}, {at(209, 184), kPan}, {at(716, 531), kPan}, {kPan, at(586, 204)}});
}

}  // namespace game
