/*
 * Runs the step in which ingredients are added one after another to a bowl of green paste and the
 * whole is then stirred. The constructor creates the sprites, registers a drag for each tool and
 * last brings in the first icons; the order matters because the drags are built from sprites and
 * layers that the earlier calls store. From there callbacks drive the step: a finished pour offers
 * the next tool, or brings a new batch of icons after cornflour and after turmeric. The tool enum
 * ties this together, since it indexes the panel, the bowl layers and, less an offset, the spices.
 */
#include "game/recipes/harabhara_kabab/harabhara_kabab_view2.h"

#include "game/common/numbered.h"
#include "game/cooking/moves.h"
#include "game/cooking/stirring.h"
#include "game/recipes/harabhara_kabab/harabhara_kabab_view3.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{120};

constexpr StepFrame kFrame{.event = "Level_2_2",
                           .habits = kKababHabits,
                           .dropArea = shifted(512, 515),
                           .praise = shifted(519, 412),
                           .next = HarabharaKababView3::createScene};

// The order is also the order of play, because callbacks offer tool + 1. The five spoon-fed spices
// must stay contiguous from kBreadcrumbs to kGaramMasala, as loops and index arithmetic run over
// that range.
enum {
    kPotato,
    kCheese,
    kCoriander,
    kCornflour,
    kBreadcrumbs,
    kChilli,
    kCorianderPowder,
    kTurmeric,
    kGaramMasala,
    kSalt,
    kStirrer
};

// Entries follow the tool enum. Icons of different batches share places: breadcrumbs come to rest
// where the potato did, at (776, 257), and salt where cornflour did, at (809, 409). Tools that
// share a place must not be brought in the same batch.
constexpr PanelTool kPanel[]{
    {"r3_v2_PanelTool_potato.png", at(1126, 257), shifted(776, 257)},
    {"r1_panelTool_2.png", at(-192, 392), at(112, 392)},
    {"r3_v2_PanelTool_coriander.png", at(-175, 258), shifted(275, 258)},
    {"r3_v2_PanelTool_corn.png", at(1189, 409), shifted(809, 409)},
    {"r3_v2_PanelTool_bread-crumbs.png", at(1126, 257), shifted(776, 257)},
    {"r3_v2_PanelTool_chilli_powder.png", at(-192, 392), at(112, 392)},
    {"r3_v2_PanelTool_corianderpowder.png", at(-175, 258), shifted(275, 258)},
    {"r3_v2_PanelTool_turmeric.png", at(1189, 409), shifted(805, 409)},
    {"r3_v2_PanelTool_garammasala.png", at(-192, 392), shifted(275, 257)},
    {"r1_panelTool_6.png", at(1189, 409), shifted(809, 409)},
    {kMixingSpoonIcon, at(1351, 234), shifted(755, 234)},
};

struct Spice {
    std::string_view fill;
    std::string_view falling;
    Point start;  ///< of its spoon, which leaves the same way
    Point rest;
    float boxExitX;
};

// Indexed by tool - kBreadcrumbs, so the rows keep the enum's order. The box leaves on the side
// its spoon comes from: a start at x = -125 goes with an exit at -120, and one at 1286 with 1200.
constexpr Spice kSpices[]{
    {"r2_spoonMasala_3.png", "r2_Tool3_Anim_%d.png", at(1286, 331), shifted(886, 331), 1200},  // breadcrumbs
    {"r2_spoonMasala_4.png", "r2_Tool4_Anim_%d.png", at(-125, 465), at(235, 465), -120},       // chilli powder
    {"r2_spoonMasala_1.png", "r2_Tool1_Anim_%d.png", at(-125, 307), shifted(406, 307), -120},  // coriander powder
    {"r2_spoonMasala_5.png", "r2_Tool5_Anim_%d.png", at(1286, 473), shifted(900, 473), 1200},  // turmeric
    {"r2_spoonMasala_2.png", "r2_Tool2_Anim_%d.png", at(-125, 333), shifted(395, 333), -120},  // garam masala
};

constexpr Point kPourPoint = shifted(649, 595);
constexpr BowlPour kBowlPour{.over = kPourPoint, .contentsOver = shifted(649, 605), .hold = 1s};
constexpr SpoonPour kFlourPour{
    .home = shifted(900, 524), .over = shifted(685, 587), .exit = at(1220, 587), .boxStays = 2.5s, .boxExitX = 1200};

// The pictures alternate between two before moving on to 4 and 5. The last one is also the mixture
// picture that HarabharaKababView3 starts from, so the bowl looks the same across the change of
// scene.
constexpr Stirring::Frames kMixtureFrames{"r3_mixanim_2.png", "r3_mixanim_3.png", "r3_mixanim_2.png",
                                          "r3_mixanim_3.png", "r3_mixanim_4.png", "r3_mixanim_5.png",
                                          "r3_mixanim_5.png"};

// Layer 0 is the paste that is in the bowl from the start, which moves each tool's layer up by
// one: kCheese is 1 and its layer is 2.
constexpr int layerOf(int tool) {
    return tool + 1;
}

}  // namespace

HarabharaKababView2::HarabharaKababView2() : CookingStep(kFrame) {
    setBowlItem();
    setUseTool();
    setHints({shifted(820, 169), at(111, 384), shifted(313, 175), at(701, 515), at(702, 306), at(147, 430),
              at(205, 277), at(708, 446), at(209, 310), at(681, 396), shifted(829, 163)},
             shifted(543, 454));
    addFood();
    addSpoonfuls();
    addSaltAndStirring();
    bringFirstBatch();
}

void HarabharaKababView2::setBowlItem() {
    panelTools = Panel(*this, kPanel);
    bowl = MixingBowl(*this, shifted(514, 376), {.opacity = kHidden});
    // Creates layers 0 to 9, the paste and one for each tool up to garam masala. Potato and
    // coriander start shrunk because addFood() runs plopIn on them; the others start hidden. The
    // front of the bowl is added after all the layers and the salt, so that it is drawn over them.
    for (int layer = 0; layer <= layerOf(kGaramMasala); ++layer) {
        const std::string file = numbered("r3_v2_BowlTool_%d.png", layer);
        const bool plopsIn = layer == layerOf(kPotato) || layer == layerOf(kCoriander);
        bowlContents.push_back(plopsIn ? bowl.addShrunkLayer(file) : bowl.addHiddenLayer(file));
    }
    bowlSalt = bowl.addHiddenLayer("r1_bowl_salt.png");
    bowl.addFront();
}

// The sprites are added in drawing order. The carriers and the falling food go between the back
// and the front of the small bowl, so that food appears to lie inside it.
void HarabharaKababView2::setUseTool() {
    flourSpoon = addSpoon(*this, kFlourOnSpoon, at(1226, 524), {.anchor = {0.9f, 0.8f}});
    for (const Spice& spice : kSpices) {
        spiceSpoons.push_back(addSpoon(*this, spice.fill, spice.start, {.anchor = {0.8f, 0.8f}}));
    }
    smallBowl.addBack(*this);
    potatoCarrier = addSprite("r3_v2_MoveTool_potato.png", kParked);
    potatoPourAnim = addFallingFood(*this, "r1_potato_anim%d.png", shifted(598, 526));
    smallBowlCheese = addSprite("r1_smallbow_cheese.png", kParked);
    corianderCarrier = addSprite("r3_v2_MoveTool_coriander.png", kParked);
    corianderPourAnim = addFallingFood(*this, "r4_coriander_anim%d.png", shifted(598, 526));
    saltShaker = addShaker(*this, "r1_panelTool_6.png");
    mixingSpoon = addMixingSpoon(*this);
    flourPourAnim = addPowderFall(*this, kFallingFlour, shifted(534, 451), 0.8f);
    smallBowl.addFront(*this);
    for (const Spice& spice : kSpices) {
        spicePourAnims.push_back(addPowderFall(*this, spice.falling, shifted(534, 451), {0.8f, 0.78f}));
    }
}

// Only the potato is offered here. The other three icons arrive but wait until the callback of the
// tool before them offers them.
void HarabharaKababView2::bringFirstBatch() {
    bowl.run(after(1.3s, appear()));
    bowlContents.front()->run(after(1.3s, appear()));
    panelTools.bringAndOffer(kPotato, 1.5s, 2.5s);
    panelTools.bring(kCheese, 2s);
    panelTools.bring(kCoriander, 2.5s);
    panelTools.bring(kCornflour, 3s);
    flourSpoon.run(springTo(3s, shifted(900, 534)));
}

void HarabharaKababView2::bringSecondBatch() {
    // The list's type is deduced from the first element alone, which is why only that one names
    // std::pair. Its 3.0s must stay a floating-point duration: with 3s the type would hold whole
    // seconds and 3.8s would not convert.
    for (const auto& [tool, delay] :
         {std::pair{kBreadcrumbs, 3.0s}, {kChilli, 3.8s}, {kCorianderPowder, 4.3s}, {kTurmeric, 4.8s}}) {
        panelTools.bring(tool, delay);
        bringSpiceSpoon(tool, delay);
    }
    // Offered after the last icon of the batch has begun to arrive at 4.8s.
    panelTools.offer(kBreadcrumbs, 5.5s);
}

void HarabharaKababView2::bringThirdBatch() {
    // Garam masala cannot come with the second batch, because its icon rests where that of
    // coriander powder does.
    panelTools.bringAndOffer(kGaramMasala, 3s, 2s);
    bringSpiceSpoon(kGaramMasala, 3s);
    panelTools.bring(kSalt, 3.5s);
    panelTools.bring(kStirrer, 4.2s);
}

// Accepts only kBreadcrumbs to kGaramMasala, since the offset is not checked. For kTurmeric it is
// 7 - 4 = 3, the fourth spoon and the fourth row of kSpices.
void HarabharaKababView2::bringSpiceSpoon(int tool, Duration delay) {
    spiceSpoons[tool - kBreadcrumbs].run(springTo(delay, kSpices[tool - kBreadcrumbs].rest));
}

void HarabharaKababView2::addFood() {
    const auto addBowlful = [this](int tool, Sprite* contents, const FallingFood& falling) {
        addTool(smallBowlTool(*this, {panelTools[tool], smallBowl, contents, falling}, kBowlPour), [this, tool] {
            bowlContents[layerOf(tool)]->run(plopIn(1s));
            praiseAfter(1s);
            panelTools.offer(tool + 1, 2.5s);
        });
    };
    addBowlful(kPotato, potatoCarrier, potatoPourAnim);
    // The cheese layer is handed to cheeseTool, so this callback does not animate it, unlike the
    // one for the two bowlfuls.
    addTool(cheeseTool(*this, panelTools[kCheese], smallBowlCheese, bowlContents[layerOf(kCheese)], shifted(516, 410)),
            [this] {
                praiseAfter(0.5s);
                panelTools.offer(kCoriander, 0.5s);
            });
    addBowlful(kCoriander, corianderCarrier, corianderPourAnim);
}

void HarabharaKababView2::addSpoonfuls() {
    // Builds the callback that follows a spoonful. Cornflour and turmeric end their batches, so
    // they bring the next icons instead of offering one; garam masala (8) simply offers salt (9),
    // which came along with it.
    const auto afterPourOf = [this](int tool) {
        return [this, tool] {
            clickAfter(0.5s);
            praiseAfter(1.5s);
            if (tool == kCornflour) return bringSecondBatch();
            if (tool == kTurmeric) return bringThirdBatch();
            panelTools.offer(tool + 1, 3s);
        };
    };
    const Spoonful cornflour{panelTools[kCornflour], flourSpoon, flourPourAnim, bowlContents[layerOf(kCornflour)]};
    addTool(spoonTool(*this, cornflour, kFlourPour), afterPourOf(kCornflour));

    for (int tool = kBreadcrumbs; tool <= kGaramMasala; ++tool) {
        const int j = tool - kBreadcrumbs;
        const Spice& spice = kSpices[j];
        // Home and exit are the spice's own rest and start, so each spoon leaves towards the side
        // from which it came.
        Drag drag = spoonTool(*this, {panelTools[tool], spiceSpoons[j], spicePourAnims[j], bowlContents[layerOf(tool)]},
                              {.home = spice.rest,
                               .over = shifted(665, 587),
                               .exit = spice.start,
                               .boxStays = 3s,
                               .boxExitX = spice.boxExitX});
        drag.picked = [spoon = spiceSpoons[j]] {  // it passes over the spoons that still wait
            spoon.body->setZ(1);
            spoon.fill->setZ(1);
        };
        addTool(drag, afterPourOf(tool));
    }
}

void HarabharaKababView2::addSaltAndStirring() {
    addTool(shakerTool(*this, panelTools[kSalt], saltShaker, kPourPoint), [this] {
        bowlSalt->run(fillIn(1.5s));
        panelTools.offer(kStirrer, 3.5s);
    });

    // The last spice goes on counting the stirring down, out of sight behind the background.
    const auto leaveOnlyThePaste = [this] {
        // The bound leaves out garam masala, so layers 1 to 8 disappear at once. Layer 0 stays
        // visible because it plays the stirring frames, and layer 9 keeps its opacity because the
        // stirring fades it.
        for (int tool = kPotato; tool < kGaramMasala; ++tool) bowlContents[layerOf(tool)]->opacity = kHidden;
        bowlSalt->opacity = kHidden;
        bowlContents.back()->setZ(-1);
    };
    const Stirring stirring{.icon = panelTools[kStirrer],
                            .spoon = mixingSpoon,
                            .home = at(840, 393),
                            .frameLayer = bowlContents.front(),
                            .frames = kMixtureFrames,
                            .fading = {bowlContents.back()},
                            .begun = leaveOnlyThePaste};
    addTool(stirringTool(*this, stirring), [this] { finish(); });
}

}  // namespace game
