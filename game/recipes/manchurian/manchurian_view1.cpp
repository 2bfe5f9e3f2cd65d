/*
 * Runs the step in which three vegetables, flour, salt and cornflour go into a bowl and are
 * stirred. The constructor prepares the sprites and registers the drags, but the bowl and the
 * icons come in only when the info cards call back. Each finished tool then offers its successor,
 * and the flour's callback also brings in the second group of icons. A tool's number is at the
 * same time its place in the panel and the index of its layer in the bowl.
 */
#include "game/recipes/manchurian/manchurian_view1.h"

#include "game/common/numbered.h"
#include "game/cooking/moves.h"
#include "game/cooking/stirring.h"
#include "game/recipes/manchurian/manchurian_view2.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{120};

constexpr StepFrame kFrame{.event = "Level_3_1",
                           .habits = kManchurianHabits,
                           .dropArea = shifted(512, 515),
                           .praise = shifted(519, 412),
                           .next = ManchurianView2::createScene};

// The vegetables must come first and in a row, because loops treat 0 to kVegetableCount - 1 as
// their indices. Callbacks offer tool + 1, so this is also the order of play.
enum { kCabbage, kCarrot, kCapsicum, kFlour, kSalt, kCornflour, kStirrer };
constexpr int kVegetableCount = 3;

// Cornflour rests where flour does, at (829, 409), which is why it is brought only after the flour
// has been poured.
constexpr PanelTool kPanel[]{
    {"r4_V1_PanelTool_1.png", at(1126, 257), shifted(776, 257)},  // cabbage
    {"r4_V1_PanelTool_2.png", at(-92, 392), shifted(212, 392)},   // carrot
    {"r4_V1_PanelTool_3.png", at(-175, 258), shifted(275, 258)},  // capsicum
    {"r4_V1_PanelTool_4.png", at(1189, 409), shifted(829, 409)},  // flour
    {"r4_V1_PanelTool_5.png", at(-175, 258), shifted(205, 258)},  // salt
    {"r4_V1_PanelTool_6.png", at(1189, 409), shifted(829, 409)},  // cornflour
    {kMixingSpoonIcon, at(1251, 184), shifted(740, 184)},
};

constexpr Point kPourPoint = shifted(649, 595);
constexpr BowlPour kBowlPour{.over = kPourPoint, .contentsOver = shifted(649, 605), .hold = 1s};
constexpr SpoonPour kFlourPour{
    .home = shifted(940, 534), .over = shifted(685, 587), .exit = at(1220, 587), .boxStays = 3s, .boxExitX = 1200};

constexpr std::string_view kMix1 = "r4_V1_BowlTool_mix1.png";
constexpr std::string_view kMix2 = "r4_V1_BowlTool_mix2.png";

}  // namespace

ManchurianView1::ManchurianView1() : CookingStep(kFrame) {
    setInfo();
    setBowlItem();
    setUseTool();
    setHints({shifted(818, 169), shifted(216, 313), shifted(307, 186), shifted(829, 445), shifted(232, 171),
              shifted(829, 445), shifted(829, 167)},
             kFrame.dropArea);
    addVegetables();
    addFloursAndSalt();
    addStirring();
}

void ManchurianView1::setInfo() {
    infoCards.emplace(*this, InfoCards::Deck{.files = "r4_info_%d.png", .exitX = -500}, [this] { bringFirstTools(); });
}

void ManchurianView1::setBowlItem() {
    panelTools = Panel(*this, kPanel);
    bowl = MixingBowl(*this, shifted(514, 376), {.opacity = kHidden});
    // The layers stand in enum order, without an extra base layer. The vegetables start shrunk
    // because plopIn brings them in; the others start hidden.
    bowlContents = {bowl.addShrunkLayer("r4_V1_BowlTool_1.png"), bowl.addShrunkLayer("r4_V1_BowlTool_2.png"),
                    bowl.addShrunkLayer("r4_V1_BowlTool_3.png"), bowl.addHiddenLayer("r4_V1_BowlTool_4.png"),
                    bowl.addHiddenLayer("r1_bowl_salt.png"),     bowl.addHiddenLayer("r1_bowl_flour.png")};
    bowl.addFront();
}

void ManchurianView1::setUseTool() {
    flourSpoon = addSpoon(*this, kFlourOnSpoon, at(1226, 524), {.anchor = {0.9f, 0.8f}});
    smallBowl.addBack(*this);
    // The files are numbered from 1 but stored from index 0, so moveTools[k] and pourAnims[k]
    // belong to vegetable k.
    for (const std::string& file : numberedUpTo("r4_V1_moveTool_%d.png", kVegetableCount)) {
        moveTools.push_back(addSprite(file, kParked));
    }
    saltShaker = addShaker(*this, "r1_panelTool_6.png");
    mixingSpoon = addMixingSpoon(*this);
    for (const char* frames : {"r4_v1_tool1_anim%d.png", "r4_v1_tool2_anim%d.png", "r4_v1_tool3_anim%d.png"}) {
        pourAnims.push_back(addFallingFood(*this, frames, shifted(598, 520)));
    }
    flourPourAnim = addPowderFall(*this, kFallingFlour, shifted(534, 451), 0.8f);
    smallBowl.addFront(*this);
}

void ManchurianView1::bringFirstTools() {
    bowl.run(after(1.3s, appear()));
    panelTools.bringAndOffer(kCabbage, 1.5s, 2s);
    panelTools.bring(kCarrot, 2s);
    panelTools.bring(kCapsicum, 2.5s);
    panelTools.bring(kFlour, 3s);
    flourSpoon.run(after(3s, moveTo(0.5s, kFlourPour.home)));  // unlike the tools, it arrives without a spring
}

void ManchurianView1::addVegetables() {
    // The last round, k = 2, offers tool 3, which is the flour, and so leads on to the next phase.
    for (int k = 0; k < kVegetableCount; ++k) {
        addTool(smallBowlTool(*this, {panelTools[k], smallBowl, moveTools[k], pourAnims[k]}, kBowlPour), [this, k] {
            bowlContents[k]->run(plopIn(1s));
            praiseAfter(1s);
            panelTools.offer(k + 1, 2.5s);
        });
    }
}

void ManchurianView1::addFloursAndSalt() {
    // Salt, cornflour and the stirrer are all brought now, but only the salt is offered. The flour
    // spoon also returns, at 4s together with the cornflour icon, as both flours use the same one.
    addFlour(kFlour, 1s, [this] {
        panelTools.bringAndOffer(kSalt, 3.5s, 1s);
        panelTools.bring(kCornflour, 4s);
        flourSpoon.run(springTo(4s, kFlourPour.home));
        panelTools.bring(kStirrer, 4.5s);
    });
    addTool(shakerTool(*this, panelTools[kSalt], saltShaker, kPourPoint), [this] {
        bowlContents[kSalt]->run(fillIn(1.5s));
        praiseAfter(1.6s);
        panelTools.offer(kCornflour, 2.5s);
    });
    addFlour(kCornflour, 1.6s, [this] { panelTools.offer(kStirrer, 3.5s); });
}

// Shared by flour and cornflour, which differ in their layer, the delay of the praise and what
// follows. The callback copies then, because it runs long after this call has returned.
void ManchurianView1::addFlour(int tool, Duration praiseDelay, const Callback& then) {
    addTool(spoonTool(*this, {panelTools[tool], flourSpoon, flourPourAnim, bowlContents[tool]}, kFlourPour),
            [this, praiseDelay, then] {
                clickAfter(0.5s);
                praiseAfter(praiseDelay);
                flourSpoon.fill->run(sequence(wait(2s), withdraw(kFlourPour.exit), appear()));  // refilled out of sight
                then();
            });
}

void ManchurianView1::addStirring() {
    const auto sinkIngredients = [this] {
        // The salt layer is reused for the stirring pictures. It lies above the cabbage, which
        // stays visible to be faded, while the other four layers are hidden at once.
        bowlContents[kSalt]->setImage(kMix1);
        for (const int tool : {kCarrot, kCapsicum, kFlour, kCornflour}) bowlContents[tool]->opacity = kHidden;
    };
    // The frames start with kMix2 because sinkIngredients has already put kMix1 on the layer;
    // starting with kMix1 would show no change.
    const Stirring stirring{.icon = panelTools[kStirrer],
                            .spoon = mixingSpoon,
                            .home = shifted(740, 284),
                            .frameLayer = bowlContents[kSalt],
                            .frames = {kMix2, kMix1, kMix2, kMix1, kMix2, kMix1, kMix2},
                            .fading = {bowlContents[kCabbage]},
                            .begun = sinkIngredients};
    addTool(stirringTool(*this, stirring), [this] {
        praiseAfter(0.1s);
        finish();
    });
}

}  // namespace game
