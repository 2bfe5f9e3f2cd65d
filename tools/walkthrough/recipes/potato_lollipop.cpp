/*
 * Builds the gestures for the four scenes of one recipe, one function to a scene, and lists them
 * in playing order. Pictures link the later scenes: shaping ends with r2_boardball_3.png, which
 * dipping picks up, and dipping names r2_ball_1.png, which frying takes as its supply. Changing
 * one of these names means changing it in both scenes.
 */
#include "tools/walkthrough/recipes/kitchen.h"

namespace walkthrough {
namespace {

Gestures filling() {
    constexpr Target kBowl = box({384, 455});
    // The same box with a probe offset, used by the spoon drags alone; the panelTool drags and the
    // stir take kBowl itself.
    constexpr Target kSpooned = kBowl.probed({-170, -70});
    constexpr Grip kSpice{{0.8f, 0.8f}};
    const Cues poured{click(0.5s), praise(1.6s)};
    const Cues sprinkled{click(0.5s), kPowder, praise(2s)};
    // The number in a panelTool picture is the drag's place in this list, counted from 1. Spoon
    // drags stand at 4, 6 and 8, so the pictures run 1, 2, 3, 5, 7, 9.
    const Gestures cooking{
        drag(4s, "r2_panelTool_1.png", {671, 394}, {670, 390}, kBowl, poured),
        drag(3s, "r2_panelTool_2.png", {96, 387}, {95, 360}, kBowl, poured),
        drag(3s, "r2_panelTool_3.png", {166, 221}, {170, 175}, kBowl, poured),
        drag(3s, kSpoon, spoonAt({715, 286}, kSpice), {670, 270}, kSpooned, sprinkled),
        drag(6s, "r2_panelTool_5.png", {671, 394}, {670, 390}, kBowl, poured),
        drag(3s, kSpoon, spoonAt({226, 463}, kSpice), {95, 360}, kSpooned, sprinkled),
        drag(3s, "r2_panelTool_7.png", {166, 221}, {170, 175}, kBowl, poured),
        drag(3s, kSpoon, spoonAt({715, 286}, kSpice), {670, 270}, kSpooned, sprinkled),
        drag(3.5s, "r2_panelTool_9.png", {671, 394}, {635, 370}, kBowl, {kSalt, praise(1.6s)}),
        stir(3.5s, {705, 351}, {635, 370}, kBowl, {praise(0.1s)}),
    };
    // The cards go in front, so their gestures are played before the first drag.
    return infoCards(2) + cooking;
}

Gestures shaping() {
    constexpr Board kBoard{
        .target = box({414, 377}, 3, 0.5f), .hand = {396, 200}, .handHint = {440, 294}, .ball = {408, 332}};
    // Three copies of one target, so every entry is the same spot; shape and coat share the list.
    const std::vector<Target> places(3, box({725, 225}, 2.5f, 0.5f));
    const Point scoop = spoonAt({203, 348}, {{0.9f, 0.8f}, 1, 12});

    Gestures gestures = shape(kBoard, scoop, {141, 277}, {-180, -20}, "r2_boardball_2.png", places);
    // List order is playing order: the powder has to come after shape and before coat takes up
    // r2_boardball_2.png.
    gestures.push_back(
        drag(1.3s, kSpoon, spoonAt({806, 534}), {805, 431}, kBoard.target.probed({-170, -70}), {click(0s), kPowder}));
    return gestures + coat({2.5s, "r2_boardball_2.png", threeBallsOn({65, 197}), {111, 140}}, kBoard,
                           "r2_boardball_3.png", places);
}

Gestures dipping() {
    constexpr Target kBowl = box({384, 515});
    // Powder, water and stir all come before dip. Spoon and jug each probe the bowl at their own
    // offset.
    const Gestures batter{
        drag(2.1s, "bigspoon.png", bigSpoonAt({425, 438}, {{0.9f, 0.8f}}), {190, 225}, kBowl.probed({-170, -70}),
             {click(0s), kPowder, praise(2.5s)}),
        drag(2.5s, "r1_paneljug.png", {672, 399}, {672, 399}, kBowl.probed({-10, 0}),
             {click(0s), kWater, praise(2.5s)}),
        stir(2.5s, {634, 212}, {634, 212}, kBowl, {praise(0s)}),
    };
    return batter + dip({1.3s, "r2_boardball_3.png", threeBallsOn({54, 197}), {70, 215}}, kBowl, "r2_ball_1.png",
                        {393, 526}, {415, 444}, box({640, 215}, 2.5f));
}

// The hints start wherever the plate and the colander stand.
Gestures frying() {
    // The fields must stay in the order of their declaration, as C++ demands of designated
    // initializers. Three equal places match the three balls of the supply.
    return fry({
        .stoveSwitch = {384, 257},
        .switchHint = {385, 260},
        .supply = {0s, "r2_ball_1.png", threeBallsOn({54, 202}), {54, 202}},
        .pan = box({384, 480}),
        .colanderArmed = 11s,
        .grip = {{0.9f, 0.5f}, 0.9f},
        .colander = {777, 514},
        .colanderHint = {777, 514},
        .probe = {-180, 0},
        .full = "r2_v4_colanderdone.png",
        .fullHint = {564, 480},
        .fullRest = {577, 514},
        .fullRestHint = Point{577, 514},
        .places = std::vector(3, box({585, 215}, 2.5f, 2).probed({-100, 0})),
    });
}

}  // namespace

// Each scene name contains "View", which is what makes grandTour raise the pop-up there.
Steps potatoLollipop() {
    return {
        {"PotatoLollipopView1", filling(), 1.5s},
        {"PotatoLollipopView2", shaping()},
        {"PotatoLollipopView3", dipping()},
        {"PotatoLollipopView4", frying(), 1.5s},
    };
}

}  // namespace walkthrough
