/*
 * Runs the step in which the filling is put together, as a chain of tools. The constructor creates
 * the sprites and registers every tool with a handler for its completion; the info cards' callback
 * then brings in the bowl and the first four tools. From there each handler shows or leaves its
 * food in the bowl, gives praise and offers the next tool, so the order of play lives in the
 * handlers: corn, cheese, potato, flour, chat masala, salt, pepper, stirring. The stirring handler
 * ends the step.
 */
#include "game/recipes/cheese_roll/cheese_roll_view1.h"

#include "game/cooking/moves.h"
#include "game/cooking/stirring.h"
#include "game/recipes/cheese_roll/cheese_roll_view2.h"

namespace game {
namespace {

constexpr StepFrame kFrame{.event = "Level_1_1",
                           .habits = kCheeseRollHabits,
                           .dropArea = at(384, 465),
                           .praise = at(384, 456),
                           .next = CheeseRollView2::createScene};

// These index kPanel, so the two must keep the same order.
enum { kCorn, kCheese, kPotato, kFlour, kChatMasala, kSalt, kPepper, kStirrer };

// Each row pairs a starting point out at the side with a resting place: the first tool travels
// from x 1100 to x 650 at the same height. The last four rest close to where earlier ones stood,
// which is why they are brought in later.
constexpr PanelTool kPanel[]{
    {"r1_panelTool_1.png", at(1100, 240), at(650, 240)},  // corn and peas
    {"r1_panelTool_2.png", at(-200, 400), at(112, 400)},  // cheese
    {"r1_panelTool_3.png", at(-200, 240), at(176, 240)},  // potato
    {"r1_panelTool_4.png", at(1100, 400), at(667, 400)},  // flour
    {"r1_panelTool_5.png", at(-175, 250), at(124, 250)},  // chat masala
    {"r1_panelTool_6.png", at(1100, 228), at(610, 228)},  // salt
    {"r1_panelTool_7.png", at(1251, 383), at(695, 383)},  // pepper
    {"r1_panelTool_8.png", at(1200, 200), at(600, 200)},  // stirring spoon
};

constexpr Point kPourPoint = at(519, 595);
constexpr BowlPour kBowlPour{.over = kPourPoint, .contentsOver = at(519, 605), .hold = 1.5s};

constexpr Look kSpoonLook{.scale = 0.8f, .anchor = {0.7f, 0.8f}};
// The spoon is created at (1200, 500), level with this home, so it slides in horizontally; over
// and exit likewise share y 587. The flour leaves to the right and the chat masala to the left,
// each on the side it came from.
constexpr SpoonPour kFlourPour{.probeOffset = at(-70, -70),
                               .home = at(715, 500),
                               .over = at(455, 587),
                               .exit = at(1220, 587),
                               .boxStays = 3s,
                               .boxExitX = 1200};
constexpr SpoonPour kChatMasalaPour{.probeOffset = at(-70, -70),
                                    .home = at(202, 287),
                                    .over = at(455, 587),
                                    .exit = at(-120, 587),
                                    .boxStays = 2.5s,
                                    .boxExitX = -120};

// Seven frames are made from five pictures by repeating the second and third. The last one is also
// the mixture picture that CheeseRollView2 starts with.
constexpr Stirring::Frames kFillingFrames{"r1_mixanim_2.png", "r1_mixanim_1.png", "r1_mixanim_3.png",
                                          "r1_mixanim_2.png", "r1_mixanim_3.png", "r1_mixanim_4.png",
                                          "r1_mixanim_5.png"};

}  // namespace

// The add... calls hand over panel icons, bowl layers and pouring animations by value of their
// pointers, so they must come after setBowlItem and setUseTool; earlier they would pass on nulls.
CheeseRollView1::CheeseRollView1() : CookingStep(kFrame) {
    setInfo();
    setBowlItem();
    setUseTool();
    // One point for each kPanel row, in the same order, then the shared target, which equals the
    // frame's drop area.
    setHints({at(698, 175), at(156, 348), at(218, 190), at(711, 448), at(188, 234), at(642, 181), at(717, 328),
              at(617, 163)},
             at(384, 465));
    addFood();
    addSpoonfuls();
    addShakers();
    addStirring();
}

void CheeseRollView1::setInfo() {
    infoCards.emplace(*this, InfoCards::Deck{.files = "r1_info_%d.png", .exitX = -384}, [this] { bringFirstTools(); });
}

void CheeseRollView1::setBowlItem() {
    panelTools = Panel(*this, kPanel);
    // The bowl starts hidden and appears in bringFirstTools, once the info cards are done.
    bowl = MixingBowl(*this, at(384, 376), {.scale = 0.8f, .opacity = kHidden});
    bowlCorn = bowl.addHiddenLayer("r1_bowl_corn.png");
    bowlCheese = bowl.addHiddenLayer("r1_bowl_cheese.png");
    bowlPotato = bowl.addHiddenLayer("r1_bowl_potato.png");
    bowlFlour = bowl.addHiddenLayer("r1_bowl_flour.png");
    bowlChatMasala = bowl.addHiddenLayer("r1_bowl_chatmasala.png");
    bowlSalt = bowl.addHiddenLayer("r1_bowl_salt.png");
    bowlPepper = bowl.addHiddenLayer("r1_bowl_pepper.png");
    bowl.addFront();
}

// The carried foods and spoons are added between the small bowl's back and front, so those two
// calls must stay first and last around them.
void CheeseRollView1::setUseTool() {
    flourSpoon = addSpoon(*this, kFlourOnSpoon, at(1200, 500), kSpoonLook);
    flourPourAnim = addPowderFall(*this, kFallingFlour, at(344, 451), 0.8f);
    smallBowl.addBack(*this);
    smallBowlCornPeas = addSprite("r1_smallbowcorn_peas.png", kParked);
    cornPourAnim = addFallingFood(*this, "r1_corn_anim%d.png", at(468, 526), /*mirrored=*/false);
    smallBowlCheese = addSprite("r1_smallbow_cheese.png", kParked);
    smallBowlPotato = addSprite("r1_smallbowpotato.png", kParked);
    potatoPourAnim = addFallingFood(*this, "r1_potato_anim%d.png", at(468, 520));
    chatMasalaSpoon = addSpoon(*this, "spoonchatmasala.png", at(-150, 287), kSpoonLook);
    chatMasalaPourAnim = addPowderFall(*this, "r1_chatanim%d.png", at(354, 460), 0.8f);
    saltShaker = addShaker(*this, "r1_panelTool_6.png");
    pepperShaker = addShaker(*this, "r1_panelTool_7.png", "blackpepperParticle.plist");
    mixingSpoon = addMixingSpoon(*this);
    smallBowl.addFront(*this);
}

// Four tools arrive half a second apart, from 1.5 s to 3 s, but only the corn is offered. The
// flour's spoon sets off at 3 s together with its icon.
void CheeseRollView1::bringFirstTools() {
    bowl.run(after(1.3s, appear()));
    panelTools.bringAndOffer(kCorn, 1.5s, 2s);
    panelTools.bring(kCheese, 2s);
    panelTools.bring(kPotato, 2.5s);
    panelTools.bring(kFlour, 3s);
    flourSpoon.run(springTo(3s, kFlourPour.home));
}

// One small bowl serves both corn and potato, which the chain of offers keeps apart. Those two
// reveal their bowl layer in the handler, while the cheese layer is given to cheeseTool instead.
void CheeseRollView1::addFood() {
    addTool(smallBowlTool(*this, {panelTools[kCorn], smallBowl, smallBowlCornPeas, cornPourAnim}, kBowlPour), [this] {
        bowlCorn->run(after(1s, fadeIn(0.1s)));
        praiseAfter(1.6s);
        panelTools.offer(kCheese, 3s);
    });
    addTool(cheeseTool(*this, panelTools[kCheese], smallBowlCheese, bowlCheese, at(386, 410)), [this] {
        praiseAfter(0.7s);
        panelTools.offer(kPotato, 0.5s);
    });
    addTool(smallBowlTool(*this, {panelTools[kPotato], smallBowl, smallBowlPotato, potatoPourAnim}, kBowlPour), [this] {
        bowlPotato->run(after(1s, fadeIn(0.1s)));
        praiseAfter(1.6s);
        panelTools.offer(kFlour, 4.1s);
    });
}

// Finishing the flour brings in the second group at 3.8 s, 4.3 s and 4.8 s, with the chat masala's
// spoon timed to its icon.
void CheeseRollView1::addSpoonfuls() {
    addTool(spoonTool(*this, {panelTools[kFlour], flourSpoon, flourPourAnim, bowlFlour}, kFlourPour), [this] {
        clickAfter(0.5s);
        praiseAfter(2s);
        panelTools.bringAndOffer(kChatMasala, 3.8s, 1s);
        chatMasalaSpoon.run(springTo(3.8s, kChatMasalaPour.home));
        panelTools.bring(kSalt, 4.3s);
        panelTools.bring(kPepper, 4.8s);
    });
    const Spoonful chatMasala{panelTools[kChatMasala], chatMasalaSpoon, chatMasalaPourAnim, bowlChatMasala};
    addTool(spoonTool(*this, chatMasala, kChatMasalaPour), [this] {
        clickAfter(0.5s);
        praiseAfter(1.6s);
        panelTools.offer(kSalt, 3s);
    });
}

void CheeseRollView1::addShakers() {
    addTool(shakerTool(*this, panelTools[kSalt], saltShaker, kPourPoint), [this] {
        bowlSalt->run(fillIn(1.5s));
        // The layer takes 1.5 s to fill in, so the praise comes just after it is complete.
        praiseAfter(1.6s);
        panelTools.offer(kPepper, 3s);
    });
    addTool(shakerTool(*this, panelTools[kPepper], pepperShaker, kPourPoint), [this] {
        bowlPepper->run(fillIn(1.5s));
        praiseAfter(2s);
        panelTools.bringAndOffer(kStirrer, 3s, 0s);
    });
}

void CheeseRollView1::addStirring() {
    // The mixing frames play on the pepper layer, the last food layer added to the bowl, while the
    // other six are listed to fade. A new ingredient layer would have to join that list, or it
    // would stay visible over or under the mixture.
    const Stirring stirring{.icon = panelTools[kStirrer],
                            .spoon = mixingSpoon,
                            .home = at(587, 408),
                            .frameLayer = bowlPepper,
                            .frames = kFillingFrames,
                            .fading = {bowlChatMasala, bowlSalt, bowlPotato, bowlCorn, bowlCheese, bowlFlour},
                            .bowlFrontOverlay = bowl.addFrontOverlay(2)};
    addTool(stirringTool(*this, stirring), [this] {
        praiseAfter(0.1s);
        finish();
    });
}

}  // namespace game
