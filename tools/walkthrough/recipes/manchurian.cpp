/*
 * Lists what the finger does in the five scenes of the manchurian: batter, shaping, frying, sauce
 * and gravy. Shaping and frying are tables for the shared builders, and the rest are written out.
 * The seven balls go from the board straight to the pan, as r4_boardball_2 in both scenes, with no
 * coating between. Each time counts from the previous tap or drop, so an entry cannot be moved
 * without looking at its neighbours' times.
 */
#include "tools/walkthrough/recipes/kitchen.h"

namespace walkthrough {
namespace {

Gestures batter() {
    constexpr Target kBowl = box({392, 515});
    constexpr Target kSpooned = kBowl.probed({-170, -70});
    const Cues poured{click(0.5s), praise(1s)};
    // Two of the spoonfuls have the same picture, start, hint and target, and are told apart by
    // their place in the order and by when the praise comes: 1s for the first and 1.6s for the
    // second.
    const Gestures cooking{
        drag(4s, "r4_V1_PanelTool_1.png", {656, 257}, {698, 169}, kBowl, poured),
        drag(2.5s, "r4_V1_PanelTool_2.png", {92, 392}, {96, 313}, kBowl, poured),
        drag(2.5s, "r4_V1_PanelTool_3.png", {155, 258}, {187, 186}, kBowl, poured),
        drag(2.5s, kSpoon, spoonAt({820, 534}), {709, 445}, kSpooned, {click(0.5s), kPowder, praise(1s)}),
        drag(5s, "r4_V1_PanelTool_5.png", {85, 258}, {112, 171}, kBowl, {kSalt, praise(1.6s)}),
        drag(2.5s, kSpoon, spoonAt({820, 534}), {709, 445}, kSpooned, {click(0.5s), kPowder, praise(1.6s)}),
        stir(3.5s, {620, 184}, {709, 167}, kBowl, {praise(0.1s)}),
    };
    // The cards are tapped at 1.4s and 3.8s, so the first tool is armed 7.8s into the scene.
    return infoCards(2) + cooking;
}

Gestures shaping() {
    // Three taps instead of the usual four: they fall 2.8s, 3.6s and 4.4s after the spoonful, and
    // the ball is armed at 5.2s.
    constexpr Board kBoard{
        .target = box({408, 380}, 3, 0.5f), .hand = {396, 248}, .handHint = {405, 385}, .ball = {408, 380}, .taps = 3};
    // Seven places make seven rounds of a spoonful, three taps and a drag, 35 gestures in all. The
    // places stand close together and so claim no reach.
    return shape(kBoard, spoonAt({326, 319}, {{0.9f, 0.8f}, 1, 12}), {258, 277}, {-180, -20}, "r4_boardball_2.png",
                 {{{535, 258}}, {{609, 263}}, {{693, 255}}, {{531, 203}}, {{599, 210}}, {{654, 194}}, {{726, 201}}});
}

Gestures frying() {
    // The probe is left out, so the colander is dropped with the finger on the pan's own centre,
    // {392, 480}, and the full one is gripped from there. The seven places pair by index with the
    // seven balls of the supply.
    return fry({
        .stoveSwitch = {392, 257},
        .switchHint = {415, 212},
        .supply = {0s, "r4_boardball_2.png", sevenBallsOn({182, 202}, {1, 0.8f}), {209, 184}},
        .pan = box({392, 480}),
        .colanderArmed = 8.5s,
        .grip = {{0.5f, 0.5f}, 0.7f},
        .colander = {705, 534},
        .colanderHint = {716, 531},
        .full = "r4_v3_colanderdone.png",
        .fullHint = {420, 426},
        .fullRest = {505, 534},
        .places = {{{551, 250}}, {{614, 257}}, {{676, 250}}, {{551, 208}}, {{600, 210}}, {{649, 203}}, {{704, 207}}},
    });
}

Gestures sauce() {
    constexpr Target kBowl = box({392, 475});
    // The two offsets are small: the finger stops at {402, 475} for what is tipped and at {392,
    // 465} for what is squeezed.
    constexpr Target kTipped = kBowl.probed({-10, 0});
    constexpr Target kSqueezed = kBowl.probed({0, 10});
    // The scene is stirred twice, and each stirring is timed from the drop before it: 2.5s after
    // the jug, and 3s after the salt.
    return {
        drag(2.1s, kSpoon, spoonAt({242, 362}), {179, 246}, kTipped, {click(0s), kPowder, praise(2.5s)}),
        drag(3.5s, "r1_paneljug.png", {680, 399}, {917, 347}, kTipped, {kWater, praise(2.5s)}),
        stir(2.5s, {662, 212}, {848, 159}, kBowl, {praise(0s)}),
        drag(3.3s, "r4_V4_panelTool_1.png", {63, 441}, {87, 370}, kSqueezed, {kWater}),
        drag(2.5s, "r4_V4_panelTool_2.png", {63, 248}, {73, 213}, kSqueezed, {kWater}),
        drag(2.5s, "r4_V4_panelTool_3.png", {166, 248}, {192, 195}, kSqueezed, {kWater}),
        drag(2.5s, "r1_panelTool_6.png", {680, 404}, {915, 337}, kBowl, {kSalt}),
        stir(3s, {680, 214}, {840, 158}, kBowl, {praise(0s)}),
    };
}

// The switch makes no click here, and is unseen until tapped. Four tools stand half off the left edge.
Gestures gravy() {
    constexpr Target kPan = box({389, 496});
    const Cues poured{click(0.5s), praise(1.6s)};
    // The stove is armed at 0s, but the player waits out the transition first, so the tap lands 1s
    // into the scene and the chilli follows 2s later. The points at the left edge are written as
    // finger positions and skip spotOf(), so they have to stay on the screen by themselves; the
    // smallest x is 30.
    return {
        answeredBy("loop StoveSound.mp3", tap(0s, "r1_v4_stove.png", {392, 257}, {416, 203}, {kStove})),
        drag(2s, "r3_v2_PanelTool_chilli.png", {37, 233}, {56, 149}, kPan, poured),
        drag(2.5s, "r4_v5_PanelTool_1.png", {30, 425}, {41, 334}, kPan, poured),
        drag(2.5s, "r4_v5_PanelTool_2.png", {683, 233}, {789, 150}, kPan, poured),
        drag(4s, "saucebowl_anim1.png", {30, 370}, {52, 326}, kPan, {click(0s), kWater, praise(1.6s)}),
        drag(2s, "r4_v5_PanelTool_6.png", {711, 200}, {738, 162}, kPan, poured),
        drag(3s, "r3_v2_PanelTool_been.png", {30, 222}, {34, 138}, kPan, poured),
        answeredBy("stop StoveSound.mp3", tap(4s, "r1_v4_onbutton.png", {392, 257}, {416, 203})),
    };
}

}  // namespace

// Shaping has a shorter ending than the others, 2s with confetti at 1s, against the defaults of
// 2.5s and 1.5s.
Steps manchurian() {
    return {
        {"ManchurianView1", batter()}, {"ManchurianView2", shaping(), 2s, 1s}, {"ManchurianView3", frying()},
        {"ManchurianView4", sauce()},  {"ManchurianView5", gravy()},
    };
}

}  // namespace walkthrough
