/*
 * Plays two halves in one step: dipping the balls in batter, which DippingStep runs from a
 * description, and coating them in crumbs, which this class adds. The constructor prepares both
 * halves at once, with the crumb tools hidden or out at the side. allDipped joins the halves by
 * clearing the bowl, swapping the plates' roles and starting the shaping board, which then takes
 * balls from the second plate and delivers them to the first.
 */
#include "game/recipes/cheese_roll/cheese_roll_view3.h"

#include "game/cooking/moves.h"
#include "game/recipes/cheese_roll/cheese_roll_view4.h"

namespace game {
namespace {

constexpr StepFrame kFrame{.event = "Level_1_3",
                           .habits = kCheeseRollHabits,
                           .dropArea = at(382, 411),
                           .praise = at(384, 360),
                           .next = CheeseRollView4::createScene};

// Hints are counted from 1 in the order of the constructor's list: crumbs are the sixth entry, the
// rolling hand the seventh. Adding or moving an entry there means renumbering here.
enum { kCrumbsHint = 6, kRollHint, kCoatedBallHint, kCrumbedBallHint };

// Tools start level with their homes, so they slide straight in: the big spoon goes from (-200,
// 353) to (209, 353). The plain ball is the picture that CheeseRollView2 finished with.
Dipping dippingStage() {
    return {
        .propScale = 0.8f,
        .bowl = at(384, 350),
        .frontCoversSpoon = true,

        .bigSpoonIcon = {at(-200, 240), at(115, 240)},
        .bigSpoonStart = at(-200, 353),
        .bigSpoonLook = {.scale = 0.6f, .anchor = {0.7f, 0.8f}},
        .fall = at(415, 447),
        .flourPour = {.home = at(209, 353),
                      .over = at(557, 585),
                      .exit = at(-150, 338),
                      .layerFade = 2s,
                      .boxStays = 2.5s,
                      .boxExitX = -120},

        .jugStart = at(1200, 400),
        .jugPour = {.spout = {27, 138},
                    .probeOffset = at(-110, 0),
                    .home = at(672, 400),
                    .over = at(478, 585),
                    .exit = at(1278, 605)},

        .mixingSpoonIcon = {at(1200, 187), at(612, 187)},
        .mixingSpoonHome = at(612, 187),

        .plainBall = "r1_boardball_3.png",
        .coatedBall = "r1_ball_1.png",
        .aboveBatter = at(371, 526),
        .inBatter = at(372, 352),
        .firstPlate = {at(-206, 185), at(152, 185)},
        .secondPlate = {at(1276, 185), at(635, 185)},
        .platePositions = Points(3, at(166, 209)),
        .plateSlot = at(632, 190),
        .ballPraise = {.file = "r1_ballParticle1.plist", .position = at(632, 190), .atOnce = true},
    };
}

constexpr SpoonPour kCrumbPour{.home = at(252, 517),
                               .over = at(557, 587),
                               .exit = at(-200, 587),
                               .layerFade = 2s,
                               .boxStays = 2.5s,
                               .boxExitX = 1224};

// Used both for the hidden ball on the board and as the ballHome given to coat, so that a ball
// dropped there and the one being rolled share a place.
constexpr Point kBoardBall = at(384, 355);
// The last path differs from the others in its two middle points, which lie 20 lower: y 198 and
// 190 in place of 218 and 210.
constexpr Rolling kRolling{.hand = at(384, 220),
                           .extraHand = {98, -7},
                           .path = {at(380, 202), at(399, 218), at(384, 210), at(383, 220)},
                           .lastPath = {at(380, 202), at(399, 198), at(384, 190), at(383, 220)},
                           .tapHint = kRollHint,
                           .ballHint = kCrumbedBallHint};

}  // namespace

// The board is added between the bowl and the tools, and setCrumbTools must run before allDipped
// can, since that uses the shaping board without checking it.
CheeseRollView3::CheeseRollView3() : DippingStep(kFrame, dippingStage()) {
    setBowl();
    board = addSprite("r1_board.png", at(1234, 335), {.scale = 0.9f});
    setTools();
    setCrumbTools();

    constexpr Point kBowl = at(384, 410);
    constexpr Point kBoard = at(384, 360);
    constexpr Point kAbove{0, 70};
    setHints({
        {at(180, 291), kBowl},            // flour
        {at(657, 390), kBowl},            // jug
        {at(615, 138), kBowl},            // stirring spoon
        {at(173, 182), kBowl},            // floured ball
        {kBowl + kAbove, at(636, 186)},   // dipped ball
        {at(165, 455), kBowl},            // crumbs
        {at(390, 309)},                   // rolling hand
        {at(173, 182), kBoard},           // coated ball
        {kBoard + kAbove, at(636, 186)},  // crumbed ball
    });
}

// The crumbs reuse the flour's spoon and falling pictures. Once they are poured, the drop area
// moves from the bowl's place to the board's, and the second plate, by then on the left with the
// dipped balls, is offered after 2.5 s.
void CheeseRollView3::setCrumbTools() {
    Sprite* const boardCrumbs = addSprite("r1_crumb.png", at(384, 358), {.scale = 0.8f, .opacity = kHidden});
    flourIcon = addSprite("r1_panelTool_4.png", at(-200, 409), {.scale = 0.8f, .opacity = kBusy});
    flourSpoon = addSpoon(*this, kFlourOnSpoon, at(-200, 517), {.anchor = {0.9f, 0.8f}});
    Sprite* const crumbPourAnim = addPowderFall(*this, kFallingFlour, at(415, 447), 1);
    Sprite* const boardBall = addSprite("r1_boardball_1.png", kBoardBall, {.scale = 0.8f, .opacity = kHidden});
    shapingBoard.emplace(*this, boardBall, plateSlots, kRolling);

    addDrag(spoonTool(*this, {flourIcon, flourSpoon, crumbPourAnim, boardCrumbs}, kCrumbPour), [this] {
        moveDropArea(at(384, 360));
        secondPlate.dish->run(offer(2.5s, kCoatedBallHint));
    });
}

// The plates swap sides: the full one crosses the counter, the empty one goes round the back.
void CheeseRollView3::allDipped() {
    clearBowlAway();
    // The first plate leaves x 152 at 0.5 s and is out on the left at 1.3 s, before the second
    // plate settles there at 1.5 s. It then jumps to the right-hand side out of view, waits and
    // comes in to x 635.
    firstPlate.dish->run(sequence(wait(0.5s), moveTo(0.8s, at(-192, 185)), jumpTo(at(1276, 202)), wait(1.8s),
                                  moveTo(0.8s, at(635, 185))));
    secondPlate.dish->run(after(0.5s, moveTo(1s, at(152, 185))));
    // This plate now receives the finished balls, so its sprites take the crumbed picture, the
    // same one CheeseRollView4 starts with.
    for (Sprite* const ball : firstPlate.balls) ball->setImage("r1_ball_2.png");
    board->run(springTo(1.5s, at(384, 335)));
    // The icon is offered at 2.3 s, after 1.8 s of waiting and 0.5 s of moving; the spoon sets off
    // at the same 1.8 s.
    flourIcon->run(sequence(wait(1.8s), moveTo(0.5s, at(100, 409)), offer(0s, kCrumbsHint)));
    flourSpoon.run(springTo(1.8s, kCrumbPour.home));

    shapingBoard->coat({.from = secondPlate,
                        .platePositions = {at(128, 244), at(254, 238), at(195, 193)},
                        .plateHint = kCoatedBallHint,
                        .to = firstPlate,
                        .ballHome = kBoardBall});
}

}  // namespace game
