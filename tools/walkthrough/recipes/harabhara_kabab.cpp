/*
 * Lists what the finger does in the four scenes of the harabhara kabab: cooking and grinding,
 * mixing, shaping, and frying. The first two are written out gesture by gesture, while the last
 * two fill in tables for the shared builders shape(), coat() and fry(). The ball pictures link the
 * scenes: shaping leaves r3_boardball_2, coating turns it into r3_ball_1, and frying picks that
 * up. Each time is relative to the tap or drop before it, so the order of the entries is part of
 * their meaning.
 */
#include "tools/walkthrough/recipes/kitchen.h"

namespace walkthrough {
namespace {

// The stove's switch and the mixer's button are unseen until tapped: the finger lands on what lies beneath.
Gestures greens() {
    constexpr Target kPan = box({388, 463});
    // The finger goes to {735, 211}, which brings the colander's probe to the plate's centre at
    // {635, 211}.
    constexpr Target kPlate = box({635, 211}).probed({-100, 0});
    constexpr Target kJar = box({394, 731});
    const auto colander = [](Point position) { return colanderAt(position, {{0.5f, 0.5f}, 0.8f}); };
    // A full colander that misses the plate is next picked up from here, and no longer from over
    // the pan where it was filled.
    const Miss spilt{0.5s, colander({655, 514})};
    const Cues poured{click(0.5s), praise(1.5s)};

    // Both times a full colander is lifted, it is gripped where the empty one was just dropped:
    // {381, 424} for the first and {372, 447} for the second. Each pair of positions has to be
    // changed together. The first full colander is armed at 0s, so nothing may be put between it
    // and the drop before it.
    const Gestures cooking{
        tap(1.5s, "r1_v4_stove.png", {390, 253}, {409, 230}, {kStove}),
        drag(1s, "r3_plate.png", {155, 202}, {208, 153}, box({384, 372}),
             {click(0.5s), {"waterboil.mp3", 0.95s}, praise(1s)}),
        drag(10.95s, kColander, colander({685, 514}), {685, 455}, box({381, 424}), {click(0s)}, {0.5s}),
        drag(0s, "r3_coriander.png", colander({381, 424}), {405, 467}, kPlate, {click(0s), praise(0s)}, spilt),
        drag(4s, "r3_v2_PanelTool_chilli.png", {118, 233}, {125, 203}, kPan, poured),
        drag(3s, "r3_v2_PanelTool_capsicum.png", {108, 426}, {108, 426}, kPan, poured),
        drag(3s, "r3_v2_PanelTool_been.png", {658, 413}, {658, 413}, kPan, poured),
        drag(3s, "r3_v2_PanelTool_peas.png", {638, 234}, {638, 234}, kPan,
             {click(0.5s), {"OilHotSound.mp3", 1s}, praise(1.5s)}),
        drag(5s, kColander, colander({685, 514}), {685, 455}, box({372, 447}), {click(0s)}, {0.5s}),
        drag(1s, "r3_corianderDoneMix.png", colander({372, 447}), {405, 467}, kPlate, {click(0s), praise(0s)}, spilt),
        drag(2.4s, "r3_doneplateleaf.png", {175, 202}, {94, 260}, kJar, {click(0s), praise(1s)}, {0.5s}),
        drag(1s, "r3_doneplatepeas.png", {696, 202}, {654, 213}, kJar, {click(0s), praise(1s)}, {0.5s}),
        drag(1s, "r3_V1_mix_cap.png", {689, 343}, {683, 343}, kJar, {click(0.3s)}, {0.5s}),
        tap(0.7s, "r3_V1_mix_mixture_off.png", {395, 359}, {401, 337}, {{"MixtureRun.mp3", 0s}}),
        tap(4s, "r3_mixtureonbtn.png", {395, 359}, {401, 337}, {click(0.2s), {"water.mp3", 1s}}),
    };
    // The cards are tapped at 1.6s, 4s and 6.4s from the start of the scene, and the stove 1.5s
    // after the last of them.
    return infoCards(3, 1.6s) + cooking;
}

Gestures mixture() {
    constexpr Target kBowl = box({392, 515});
    // The finger stops at {562, 585}, which puts the spoon's probe, at {-170, -70} from it, on the
    // bowl's centre.
    constexpr Target kSpooned = kBowl.probed({-170, -70});
    // Differs from the default grip only in its anchor, 0.8 of the picture's width instead of 0.9.
    // On a spoon 260 wide that shifts the pivot by 26, so the two are not interchangeable.
    constexpr Grip kSpice{{0.8f, 0.8f}};
    const Cues sprinkled{click(0.5s), kPowder, praise(1.5s)};
    return {
        drag(4.5s, "r3_v2_PanelTool_potato.png", {656, 257}, {700, 169}, kBowl, {click(0.5s), praise(1s)}),
        drag(2.5s, "r1_panelTool_2.png", {112, 392}, {111, 384}, kBowl, {click(0.1s), praise(0.5s)}),
        drag(0.5s, "r3_v2_PanelTool_coriander.png", {155, 258}, {193, 175}, kBowl, {click(0.5s), praise(1s)}),
        drag(2.5s, kSpoon, spoonAt({780, 534}), {701, 515}, kSpooned, sprinkled),
        drag(5.5s, kSpoon, spoonAt({766, 331}, kSpice), {702, 306}, kSpooned, sprinkled),
        drag(3s, kSpoon, spoonAt({235, 465}, kSpice), {147, 430}, kSpooned, sprinkled),
        drag(3s, kSpoon, spoonAt({286, 307}, kSpice), {205, 277}, kSpooned, sprinkled),
        drag(3s, kSpoon, spoonAt({780, 473}, kSpice), {708, 446}, kSpooned, sprinkled),
        drag(5.5s, kSpoon, spoonAt({275, 333}, kSpice), {209, 310}, kSpooned, sprinkled),
        drag(3s, "r1_panelTool_6.png", {689, 409}, {681, 396}, kBowl, {kSalt}),
        stir(3.5s, {635, 234}, {709, 163}, kBowl, {}),
    };
}

Gestures shaping() {
    // The probe's scale of 0.5 narrows the reach to 36 * (3 + 0.5) = 126.
    constexpr Board kBoard{
        .target = box({403, 329}, 3, 0.5f), .hand = {385, 200}, .handHint = {429, 294}, .ball = {397, 332}};
    // No reach is claimed here. The places are at most 122 apart on x, less than the 144 that a
    // plain box() would give each, so their reaches would overlap.
    const std::vector<Target> places{{{630, 246}}, {{752, 250}}, {{694, 192}}};
    const Point scoop = spoonAt({192, 348}, {{0.9f, 0.8f}, 1, 12});

    Gestures gestures = shape(kBoard, scoop, {130, 277}, {-180, -20}, "r3_boardball_2.png", places);
    // This powder is dropped on the board after the last ball has been shaped, and the coating's
    // 2.5s count from it.
    gestures.push_back(
        drag(1.3s, "r1_panelTool_4.png", {691, 409}, {748, 522}, kBoard.target.probed({-170, -70}), {kPowder}));
    return gestures +
           coat({2.5s, "r3_boardball_2.png", threeBallsOn({54, 197}), {100, 140}}, kBoard, "r3_ball_1.png", places);
}

Gestures frying() {
    // The plate stands so far left that the first ball's spot would be at x = 54 + 135 - 186 = 3,
    // and spotOf() moves the finger in to 24.
    return fry({
        .stoveSwitch = {314, 257},
        .switchHint = {337, 210},
        .supply = {0s, "r3_ball_1.png", threeBallsOn({54, 202}), {81, 184}},
        .pan = box({314, 480}),
        .colanderArmed = 6s,
        .grip = {{0.9f, 0.5f}, 0.9f},
        .colander = {747, 514},
        .colanderHint = {675, 515},
        .probe = {-180, 0},
        .full = "r3_v4_colanderdone.png",
        .fullHint = {499, 511},
        .fullRest = {510, 510},
        .places = std::vector(3, Target{{710, 246}}),
    });
}

}  // namespace

// The first scene ends on the mixer's tap and runs on for 5s, with confetti at 4s; the others keep
// the defaults of 2.5s and 1.5s.
Steps harabharaKabab() {
    return {
        {"HarabharaKababView1", greens(), 5s, 4s},
        {"HarabharaKababView2", mixture()},
        {"HarabharaKababView3", shaping()},
        {"HarabharaKababView4", frying()},
    };
}

}  // namespace walkthrough
