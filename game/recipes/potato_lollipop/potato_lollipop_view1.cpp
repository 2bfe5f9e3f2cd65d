/*
 * Fills the bowl with vegetables, spices and salt, one tool after another, and has them stirred.
 * The info cards come first, and their callback brings the first batch of four tools. Each tool's
 * callback then offers the next, and the first spice's callback brings the second batch; salt and
 * stirrer follow singly. Sprites are built before addTools() runs, because the registered tools
 * take copies of the pointers. bowlContents is indexed by tool, while the maps hold entries just
 * for the tools that need them.
 */
#include "game/recipes/potato_lollipop/potato_lollipop_view1.h"

#include <algorithm>

#include "game/common/numbered.h"
#include "game/cooking/moves.h"
#include "game/cooking/stirring.h"
#include "game/recipes/potato_lollipop/potato_lollipop_view2.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{128};
constexpr LayoutOffset lowered{128, -60};

constexpr StepFrame kFrame{.event = "Level_4_1",
                           .habits = kLollipopHabits,
                           .dropArea = lowered(512, 515),
                           .praise = shifted(519, 412),
                           .finale = at(512, 384),
                           .next = PotatoLollipopView2::createScene};

// The order is the order of use, and much depends on it: it indexes kPanel and bowlContents,
// addVegetable() offers tool + 1, and the bowl pictures are numbered tool + 1, from potato (0)
// with file 1 to salt (8) with file 9.
enum { kPotato, kGarlic, kOnion, kFirstSpice, kChilli, kSecondSpice, kCoriander, kThirdSpice, kSalt, kStirrer };

constexpr PanelTool kPanel[]{
    {"r2_panelTool_1.png", at(1126, 394), at(671, 394)},  // potato
    {"r2_panelTool_2.png", at(-192, 387), at(96, 387)},   // garlic
    {"r2_panelTool_3.png", at(-175, 221), at(166, 221)},  // onion
    {"r2_panelTool_4.png", at(1126, 226), at(607, 226)},  // coriander powder
    {"r2_panelTool_5.png", at(1126, 394), at(671, 394)},  // chilli
    {"r2_panelTool_6.png", at(-192, 387), at(96, 387)},   // garam masala
    {"r2_panelTool_7.png", at(-175, 221), at(166, 221)},  // coriander
    {"r2_panelTool_8.png", at(1126, 226), at(607, 226)},  // breadcrumbs
    {"r2_panelTool_9.png", at(1126, 226), at(671, 394)},  // salt
    {kMixingSpoonIcon, at(1351, 234), at(705, 351)},
};

constexpr Point kPourPoint = shifted(649, 595);

struct Vegetable {
    int tool;
    std::string_view carried;
    std::string_view falling;
    // Potato and coriander set a point 10 units higher; the other three use the pour point itself.
    Point contentsOver = kPourPoint;
};

constexpr Vegetable kVegetables[]{
    {kPotato, "r2_v1_moveTool_1.png", "r1_potato_anim%d.png", shifted(649, 605)},
    {kGarlic, "r2_v1_moveTool_2.png", "r4_garlic_anim%d.png"},
    {kOnion, "r2_v1_moveTool_3.png", "r4_onion_anim%d.png"},
    {kChilli, "r2_v1_moveTool_5.png", "r4_chilly_anim%d.png"},
    {kCoriander, "r2_v1_moveTool_7.png", "r4_coriander_anim%d.png", shifted(649, 605)},
};

// Start, exit and boxExitX of a row lie on the same side of the screen: the right for the first
// and third spice, the left for the second.
struct Spice {
    int tool;
    std::string_view fill;
    std::string_view falling;
    Point start;  ///< of its spoon
    Point rest;
    Point exit;
    float boxExitX;
};

constexpr Spice kSpices[]{
    {kFirstSpice, "r2_spoonMasala_1.png", "r2_Tool1_Anim_%d.png", at(1286, 479), at(715, 286), at(1220, 587), 1200},
    {kSecondSpice, "r2_spoonMasala_2.png", "r2_Tool2_Anim_%d.png", at(-125, 463), at(226, 463), at(-120, 587), -125},
    {kThirdSpice, "r2_spoonMasala_3.png", "r2_Tool3_Anim_%d.png", at(1286, 479), at(715, 286), at(1220, 587), 1200},
};

// Looks a row up by its tool, because the tables cover some of the tools and can't be indexed
// directly. The tool must be in the table, since the result is dereferenced without a check for
// the end. The reference points into the table itself.
template <class Table>
const auto& rowOf(const Table& table, int tool) {
    return *std::ranges::find_if(table, [tool](const auto& row) { return row.tool == tool; });
}

constexpr Stirring::Frames kFillingFrames{"r2_mixanim_2.png", "r2_mixanim_1.png", "r2_mixanim_2.png",
                                          "r2_mixanim_3.png", "r2_mixanim_2.png", "r2_mixanim_3.png",
                                          "r2_mixanim_4.png"};

}  // namespace

// addTools() comes last because it reads the sprites, spoons and bowl layers that the set-up calls
// create.
PotatoLollipopView1::PotatoLollipopView1() : CookingStep(kFrame) {
    setInfo();
    setBowlItem();
    setUseTool();
    setHints({at(670, 390), at(95, 360), at(170, 175), at(670, 270),  // the first batch
              at(670, 390), at(95, 360), at(170, 175), at(670, 270),  // the second stands in the same places
              at(635, 370), at(635, 370)},
             kFrame.dropArea);
    addTools();
}

void PotatoLollipopView1::setInfo() {
    // No tool is brought until the cards call back. The optional lets them be built here, once the
    // step exists to be passed in.
    infoCards.emplace(*this, InfoCards::Deck{.files = "r2_info_%d.png", .exitX = -384}, [this] { bringFirstTools(); });
}

void PotatoLollipopView1::setBowlItem() {
    panelTools = Panel(*this, kPanel);
    bowl = MixingBowl(*this, at(385, 335), {.opacity = kHidden});
    // Pushing in tool order is what makes the index equal the tool. The loop stops at the salt, as
    // the stirrer puts nothing into the bowl.
    for (int tool = kPotato; tool <= kSalt; ++tool) {
        const std::string file = numbered("r2_v1_useTool_%d.png", tool + 1);
        const bool isSpice = tool == kFirstSpice || tool == kSecondSpice || tool == kThirdSpice;
        // Spice layers start hidden at their size, to be revealed by the pour. Vegetables and salt
        // start shrunk, because their callbacks run plopIn() on them.
        bowlContents.push_back(isSpice ? bowl.addHiddenLayer(file) : bowl.addShrunkLayer(file));
    }
    bowl.addFront();
}

void PotatoLollipopView1::setUseTool() {
    for (const Spice& spice : kSpices) {
        spiceSpoons[spice.tool] = addSpoon(*this, spice.fill, spice.start, {.anchor = {0.8f, 0.8f}});
    }
    // The carried vegetables and the falling pieces are added between the back and the front of
    // the small bowl, so that they appear inside it.
    smallBowl.addBack(*this);
    for (const Vegetable& vegetable : kVegetables) moveTools[vegetable.tool] = addSprite(vegetable.carried, kParked);
    saltShaker = addShaker(*this, "r2_v1_moveTool_9.png");
    mixingSpoon = addMixingSpoon(*this, kMixingSpoonIcon);
    for (const Vegetable& vegetable : kVegetables) {
        pourAnims[vegetable.tool] = addFallingFood(*this, vegetable.falling, shifted(598, 520));
    }
    smallBowl.addFront(*this);
    for (const Spice& spice : kSpices) {
        spicePourAnims[spice.tool] = addPowderFall(*this, spice.falling, shifted(534, 451), {0.8f, 0.78f});
    }
}

void PotatoLollipopView1::bringFirstTools() {
    // The bowl was created hidden, so that it doesn't show behind the info cards; it appears just
    // before the first tool sets out at 1.5 s.
    bowl.run(after(1.3s, appear()));
    panelTools.bringAndOffer(kPotato, 1.5s, 2s);
    panelTools.bring(kGarlic, 2s);
    panelTools.bring(kOnion, 2.5s);
    bringSpice(kFirstSpice, 3s);
}

void PotatoLollipopView1::otherToolCome() {
    panelTools.bringAndOffer(kChilli, 0.5s, 2s);
    bringSpice(kSecondSpice, 1s);
    panelTools.bring(kCoriander, 1.5s);
    bringSpice(kThirdSpice, 2s);
}

// A spice is a box and a spoon that must arrive together, hence the shared delay. Call it for
// spices only: for another tool, rowOf() finds no row and the map's operator[] inserts an empty
// spoon.
void PotatoLollipopView1::bringSpice(int tool, Duration delay) {
    panelTools.bring(tool, delay);
    spiceSpoons[tool].run(springTo(delay, rowOf(kSpices, tool).rest));
}

void PotatoLollipopView1::addTools() {
    addVegetable(kPotato);
    addVegetable(kGarlic);
    addVegetable(kOnion);
    // The second batch can't be brought with the first, as it needs the places on the panel that
    // the first one clears.
    addSpice(kFirstSpice, [this] { schedule(&PotatoLollipopView1::otherToolCome, 3s); });
    addVegetable(kChilli);
    addSpice(kSecondSpice, [this] { panelTools.offer(kCoriander, 3s); });
    addVegetable(kCoriander);
    // The salt rests where the chilli stood, so it is brought this late and offered on arrival.
    addSpice(kThirdSpice, [this] { panelTools.bringAndOffer(kSalt, 3s, 0s); });
    addSaltAndStirring();
}

void PotatoLollipopView1::addVegetable(int tool) {
    const Bowlful bowlful{panelTools[tool], smallBowl, moveTools[tool], pourAnims[tool]};
    addTool(smallBowlTool(*this, bowlful, {kPourPoint, rowOf(kVegetables, tool).contentsOver, 1.5s}), [this, tool] {
        bowlContents[tool]->run(plopIn(1s));
        praiseAfter(1.6s);
        // The vegetable's successor is the next enum value: onion (2) offers the first spice (3),
        // coriander (6) the third spice (7). Potato and garlic lead to another vegetable.
        panelTools.offer(tool + 1, 3s);
    });
}

// Unlike a vegetable, a spice is told what follows it, because each of the three continues
// differently: with a new batch, with an offer, or with bringing the salt.
void PotatoLollipopView1::addSpice(int tool, const Callback& then) {
    const Spice& spice = rowOf(kSpices, tool);
    const Spoonful spoonful{panelTools[tool], spiceSpoons[tool], spicePourAnims[tool], bowlContents[tool]};
    // The home is the point that bringSpice() sends the spoon to, taken from the same row.
    const SpoonPour pour{
        .home = spice.rest, .over = shifted(665, 587), .exit = spice.exit, .boxStays = 3s, .boxExitX = spice.boxExitX};
    addTool(spoonTool(*this, spoonful, pour), [this, then] {
        clickAfter(0.5s);
        praiseAfter(2s);
        then();
    });
}

void PotatoLollipopView1::addSaltAndStirring() {
    addTool(shakerTool(*this, panelTools[kSalt], saltShaker, kPourPoint), [this] {
        bowlContents[kSalt]->run(plopIn(0.5s));
        praiseAfter(1.6s);
        panelTools.bringAndOffer(kStirrer, 3s, 0s);
    });

    std::vector<Sprite*> fading;
    // Collects the eight layers from the third spice (7) down to the potato (0). The salt layer
    // (8) is left out because it shows the stirring frames and has to stay visible.
    for (int tool = kThirdSpice; tool >= kPotato; --tool) fading.push_back(bowlContents[tool]);
    const Stirring stirring{.icon = panelTools[kStirrer],
                            .spoon = mixingSpoon,
                            .home = kPanel[kStirrer].rest,
                            .frameLayer = bowlContents[kSalt],
                            .frames = kFillingFrames,
                            .fading = fading};
    addTool(stirringTool(*this, stirring), [this] {
        praiseAfter(0.1s);
        // In this order, so that the chime outlasts the stopping of all effects.
        schedule(&CookingStep::replaceScreen, 1.5s);
        schedule(&CookingStep::FullscreenParticle, 1.5s);
    });
}

}  // namespace game
