/*
 * Lists what the finger does in the four scenes of the cheese roll, in playing order. The picture
 * that one stage puts down is the one the next picks up: shaping leaves r1_boardball_2, the first
 * coating r1_boardball_3, the dip r1_ball_1, the second coating r1_ball_2, and that is what gets
 * fried. A name changed at one end of this chain has to change at the other. Times run from the
 * previous tap or drop, so adding, removing or moving an entry also shifts what the next one's
 * time is measured from.
 */
#include "tools/walkthrough/recipes/kitchen.h"

namespace walkthrough {
namespace {

constexpr Grip kSmallSpoon{{0.7f, 0.8f}, 0.8f};

Gestures filling() {
    constexpr Target kBowl = box({384, 465});
    // The finger stops at {454, 535} so that the spoon's probe, 70 less on both axes, comes to the
    // bowl's centre. The reach stays 36 * (3 + 1) = 144.
    constexpr Target kSpooned = kBowl.probed({-70, -70});
    const Gestures cooking{
        drag(4s, "r1_panelTool_1.png", {650, 240}, {698, 175}, kBowl, {click(0.5s), praise(1.6s)}),
        drag(3s, "r1_panelTool_2.png", {112, 400}, {156, 348}, kBowl, {click(0.1s), praise(0.7s)}),
        drag(0.5s, "r1_panelTool_3.png", {176, 240}, {218, 190}, kBowl, {click(0.5s), praise(1.6s)}),
        drag(4.1s, kSpoon, spoonAt({715, 500}, kSmallSpoon), {711, 448}, kSpooned, {click(0.5s), kPowder, praise(2s)}),
        drag(5.3s, kSpoon, spoonAt({202, 287}, kSmallSpoon), {188, 234}, kSpooned,
             {click(0.5s), kPowder, praise(1.6s)}),
        drag(3s, "r1_panelTool_6.png", {610, 228}, {642, 181}, kBowl, {kSalt, praise(1.6s)}),
        drag(3s, "r1_panelTool_7.png", {695, 383}, {717, 328}, kBowl, {kSalt, praise(2s)}),
        stir(3.5s, {600, 200}, {617, 163}, kBowl, {praise(0.1s)}),
    };
    // The cards are tapped at 1.4s and 3.8s, and the first tool's 4s count from the second card.
    return infoCards(2) + cooking;
}

Gestures shaping() {
    // With no ballHint given, the rolled ball's hint starts at handHint, {399, 326}.
    constexpr Board kBoard{
        .target = box({384, 365}, 2), .hand = {384, 220}, .handHint = {399, 326}, .ball = {384, 355}};
    // All three balls aim at the same point, with a reach of 36 * (2.5 + 1) = 126.
    const std::vector<Target> places(3, box({635, 185}, 2.5f));
    const Point scoop = spoonAt({225, 262}, {{0.7f, 0.8f}, 0.8f, 12});

    Gestures gestures = shape(kBoard, scoop, {206, 217}, {-100, -20}, "r1_boardball_2.png", places);
    // This spoonful must stay between the two lists, since the 2.5s of the first ball to be coated
    // count from its drop.
    gestures.push_back(drag(1.3s, kSpoon, spoonAt({174, 500}, kSmallSpoon), {164, 446},
                            kBoard.target.probed({-100, -70}), {click(0s), kPowder}));
    return gestures + coat({2.5s, "r1_boardball_2.png", threeBallsOn({152, 185}, 0.8f), {181, 155}}, kBoard,
                           "r1_boardball_3.png", places);
}

Gestures coating() {
    constexpr Target kBowl = box({382, 411});
    constexpr Target kSpooned = kBowl.probed({-170, -70});
    constexpr Target kPlate = box({632, 190}, 2.5f);
    constexpr Board kBoard{.target = box({384, 360}),
                           .hand = {384, 220},
                           .handHint = {390, 309},
                           .ball = {384, 355},
                           .ballHint = {384, 430}};
    // Both the dip and the coating after it pick their balls up from these three points, in the
    // same order.
    const std::vector<Point> balls = threeBallsOn({152, 185}, 0.8f);

    Gestures gestures{
        drag(2.1s, "bigspoon.png", bigSpoonAt({209, 353}, {{0.7f, 0.8f}, 0.6f}), {180, 291}, kSpooned,
             {click(0s), kPowder, praise(2.5s)}),
        drag(2.5s, "r1_paneljug.png", {672, 400}, {657, 390}, kBowl.probed({-110, 0}),
             {click(0s), kWater, praise(2.5s)}),
        stir(2.5s, {612, 187}, {615, 138}, kBowl, {praise(0s)}),
    };
    gestures +=
        dip({1.3s, "r1_boardball_3.png", balls, {173, 182}}, kBowl, "r1_ball_1.png", {371, 526}, {384, 480}, kPlate);
    gestures.push_back(drag(2.3s, kSpoon, spoonAt({252, 517}), {165, 455}, kSpooned, {kPowder}));
    return gestures + coat({2.5s, "r1_ball_1.png", balls, {173, 182}}, kBoard, "r1_ball_2.png", std::vector(3, kPlate));
}

Gestures frying() {
    // The places are given as finger positions for the full colander: a box at {640, 187} with the
    // probe at -100 puts the finger at {740, 187}. There must be a ball in the supply for each
    // place.
    return fry({
        .stoveSwitch = {382, 278},
        .switchHint = {406, 240},
        .supply = {0s, "r1_ball_2.png", threeBallsOn({152, 185}, 0.8f), {155, 197}},
        .pan = box({384, 450}),
        .colanderArmed = 6s,
        .grip = {{0.6f, 0.5f}, 0.7f},
        .colander = {610, 552},
        .colanderHint = {549, 535},
        .probe = {-100, 0},
        .full = "r1_v4_colanderdone.png",
        .fullHint = {384, 445},
        .fullRest = {506, 465},
        .places = std::vector(3, box({640, 187}, 2.5f).probed({-100, 0})),
    });
}

}  // namespace

Steps cheeseRoll() {
    return {
        {"CheeseRollView1", filling()},
        {"CheeseRollView2", shaping()},
        {"CheeseRollView3", coating()},
        {"CheeseRollView4", frying()},
    };
}

}  // namespace walkthrough
