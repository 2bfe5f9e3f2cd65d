/*
 * Runs the making of the sauce as a chain of eight tools. The constructor builds the bowl and
 * registers every tool at once, but offers only the cornflour; from then on each tool's callback
 * offers its successor. The first stirring brings the second wave of tools, and the second
 * stirring finishes the step. The callbacks share bowlContents, whose layers are revealed by
 * pouring and dissolved by stirring.
 */
#include "game/recipes/manchurian/manchurian_view4.h"

#include "game/cooking/mixing_bowl.h"
#include "game/cooking/moves.h"
#include "game/cooking/pours.h"
#include "game/cooking/spoon.h"
#include "game/recipes/manchurian/manchurian_view5.h"

namespace game {
namespace {

constexpr LayoutOffset shifted{120};

constexpr StepFrame kFrame{.event = "Level_3_4",
                           .habits = kManchurianHabits,
                           .dropArea = shifted(512, 475),
                           .praise = at(519, 412),
                           .next = ManchurianView5::createScene};

// These values index kPanel and panelTools, and the tools are registered in the same order. They
// must stay consecutive, because the bottles offer tool + 1.
enum { kCornflour, kJug, kFirstStirrer, kTomato, kSoya, kVinegar, kSalt, kSecondStirrer };
// Indexes bowlContents, so it has to match the order in which setBackground() adds the layers.
// Neighbours matter too: addStirring() dissolves the layer numbered one below its frame layer.
enum { kCornflourLayer, kWaterLayer, kTomatoLayer, kSoyaLayer };

constexpr PanelTool kPanel[]{
    {"r1_smallbowcorn.png", at(-163, 228), at(113, 228), 0.6s},
    {"r1_paneljug.png", at(1200, 399), shifted(800, 399), 1s},
    {kMixingSpoonIcon, at(1262, 212), shifted(782, 212), 1s},
    {"r4_V4_panelTool_1.png", at(-163, 441), at(63, 441), 0.6s},
    {"r4_V4_panelTool_2.png", at(-250, 439), at(63, 248)},
    {"r4_V4_panelTool_3.png", at(-166, 248), at(166, 248)},
    {"r1_panelTool_6.png", at(1286, 404), shifted(800, 404)},
    {kMixingSpoonIcon, at(1263, 214), shifted(800, 214)},
};

constexpr SpoonPour kCornflourPour{.probeOffset = at(-10, 0),
                                   .home = at(242, 362),
                                   .over = shifted(685, 587),
                                   .exit = at(-120, 587),
                                   .layerFade = 2s,
                                   .boxStays = 2.5s,
                                   .boxExitX = -120};

// The home is read from kPanel, so moving the jug's resting place there moves it here as well.
constexpr JugPour kJugPour{.spout = {30, 148},
                           .probeOffset = at(-10, 0),
                           .jumpsToFinger = true,
                           .home = kPanel[kJug].rest,
                           .over = shifted(628, 505)};

struct Bottle {
    int tool;
    std::string_view file;
    std::string_view stream;
    Point mouth;
    // Empty for the vinegar, which is poured without revealing a layer of its own.
    std::optional<int> layer;
};

constexpr Bottle kBottles[]{
    {kTomato, "r4_V4_useTool_1.png", "tomatosauceParticle.plist", {43, 214}, kTomatoLayer},
    {kSoya, "r4_V4_useTool_2.png", "soyasauceParticle.plist", {43, 214}, kSoyaLayer},
    {kVinegar, "r4_V4_useTool_3.png", "vinagerParticle.plist", {40, 245}},
};

// The pictures go back and forth, 2 3 2 3 4 3 4, so the mixture seems to sway under the spoon
// before it settles on the last one.
constexpr Stirring::Frames kSlurryFrames{"r4_v4_bowlitem_2.png", "r4_v4_bowlitem_3.png", "r4_v4_bowlitem_2.png",
                                         "r4_v4_bowlitem_3.png", "r4_v4_bowlitem_4.png", "r4_v4_bowlitem_3.png",
                                         "r4_v4_bowlitem_4.png"};
constexpr Stirring::Frames kSauceFrames{"r4_v4_souceanim_2.png", "r4_v4_souceanim_3.png", "r4_v4_souceanim_2.png",
                                        "r4_v4_souceanim_3.png", "r4_v4_souceanim_4.png", "r4_v4_souceanim_3.png",
                                        "r4_v4_souceanim_4.png"};

/// The bottle lies down over the bowl and is squeezed twice.
Drag bottleTool(CookingStep& step, Sprite* panelTool, const Bottle& design) {
    Sprite* const bottle = step.addSprite(design.file, kParked);
    Node* const stream = addStream(bottle, design.stream, design.mouth, -90);
    Drag drag = carryOff(panelTool, {bottle});
    drag.probeOffset = at(0, 10);
    // The callback runs after this function has returned, so it copies the two node pointers. The
    // step is held by reference and has to outlive the drag.
    drag.dropped = [=, &step] {
        const Action squeezing = repeat(2, bounce(0.5s, scaled({0.95f, 1}), scaled(1)));
        // The stream is tied to the squeezing and not to the swing before it or the way out after
        // it. Turning back takes 0.3 s of the 0.5 s exit, so the bottle is upright before it
        // reaches its end point.
        bottle->run(sequence(swingTo(shifted(352, 515), 90), step.withStream(stream, squeezing),
                             together(moveTo(0.5s, at(-128, 605)), turnTo(0.3s, 0))));
    };
    return drag;
}

}  // namespace

// setBackground() must run first, because it fills bowlContents and panelTools, which the calls
// below index.
ManchurianView4::ManchurianView4() : CookingStep(kFrame) {
    setBackground();
    setHints(
        {at(179, 246), at(917, 347), at(848, 159), at(87, 370), at(73, 213), at(192, 195), at(915, 337), at(840, 158)},
        at(545, 458));

    addCornflourAndWater();
    // Needed before either addStirring() call, since each copies this pointer into its Stirring.
    mixingSpoon = addMixingSpoon(*this);
    addStirring(kFirstStirrer, kPanel[kFirstStirrer].rest, kWaterLayer, kSlurryFrames, [this] { bringSecondWave(); });
    addBottlesAndSalt();
    addStirring(kSecondStirrer, at(840, 393), kSoyaLayer, kSauceFrames, [this] { finish(); });

    // The three tools set out half a second apart, but only the cornflour is offered. The jug and
    // the stirrer wait for the callback of the tool before them.
    panelTools.bringAndOffer(kCornflour, 0.5s, 1s);
    panelTools.bring(kJug, 1s);
    panelTools.bring(kFirstStirrer, 1.5s);
}

void ManchurianView4::setBackground() {
    // The MixingBowl is a local helper for building; what the step keeps are the sprite pointers
    // in bowlContents.
    MixingBowl bowl(*this, shifted(514, 376), {}, "r4_v4_bowlback.png");
    bowlContents = {bowl.addHiddenLayer("r4_v4_bowlitem_1.png"), bowl.addHiddenLayer("r4_v4_bowlitem_2.png"),
                    bowl.addHiddenLayer("r4_v4_bowlitem_6.png"), bowl.addHiddenLayer("r4_v4_bowlitem_7.png")};
    bowl.addFront("r4_v4_bowlfront.png");
    panelTools = Panel(*this, kPanel);
}

void ManchurianView4::addCornflourAndWater() {
    const Spoon flourSpoon = addSpoon(*this, kFlourOnSpoon, at(-226, 424), {.anchor = {0.9f, 0.8f}});
    // The spoon springs to the same home that the pour uses, so both read it from kCornflourPour.
    flourSpoon.run(springTo(0.5s, kCornflourPour.home, 0.6s));
    Sprite* const flourPourAnim = addPowderFall(*this, kFallingFlour, shifted(534, 451), 0.8f);
    const Spoonful cornflour{panelTools[kCornflour], flourSpoon, flourPourAnim, bowlContents[kCornflourLayer]};
    addTool(spoonTool(*this, cornflour, kCornflourPour), [this] {
        clickAfter(0s);
        praiseAfter(2.5s);
        panelTools.offer(kJug, 3.5s);
    });
    addTool(jugTool(*this, panelTools[kJug], bowlContents[kWaterLayer], kJugPour), [this] {
        praiseAfter(2.5s);
        panelTools.offer(kFirstStirrer, 2.5s);
    });
}

// Called when the first stirring is done. The second stirrer rests almost where the first one
// stood, so this wave can't come earlier.
void ManchurianView4::bringSecondWave() {
    panelTools.bringAndOffer(kTomato, 1s, 1.7s);
    panelTools.bring(kSoya, 1.5s);
    panelTools.bring(kVinegar, 1.9s);
    panelTools.bring(kSalt, 2.3s);
    panelTools.bring(kSecondStirrer, 2.7s);
}

void ManchurianView4::addBottlesAndSalt() {
    for (const Bottle& bottle : kBottles) {
        // Capturing the row by reference is sound after the loop ends, because kBottles has static
        // storage.
        addTool(bottleTool(*this, panelTools[bottle.tool], bottle), [this, &bottle] {
            if (bottle.layer) bowlContents[*bottle.layer]->run(fillIn(2s));
            // Tomato (3) offers soya (4), soya offers vinegar (5), and vinegar offers salt (6).
            panelTools.offer(bottle.tool + 1, 2.5s);
        });
    }
    const Shaker saltShaker = addShaker(*this, "r2_v1_moveTool_9.png");
    addTool(shakerTool(*this, panelTools[kSalt], saltShaker, shifted(649, 595)),
            [this] { panelTools.offer(kSecondStirrer, 3s); });
}

// Each stirring dissolves the layer beneath the one that shows its frames.
void ManchurianView4::addStirring(int tool, Point home, int frameLayer, const Stirring::Frames& frames,
                                  const Callback& then) {
    // The first stirring passes layer 1 and dissolves the cornflour, 0; the second passes 3 and
    // dissolves the tomato, 2. frameLayer must therefore be at least 1.
    Sprite* const dissolving = bowlContents[frameLayer - 1];
    const Stirring stirring{.icon = panelTools[tool],
                            .spoon = mixingSpoon,
                            .home = home,
                            .frameLayer = bowlContents[frameLayer],
                            .frames = frames,
                            .fading = {dissolving}};
    addTool(stirringTool(*this, stirring), [this, dissolving, then] {
        praiseAfter(0s);
        // Sets the final opacity outright, so the dissolved layer is gone before then() moves the
        // step on.
        dissolving->opacity = kHidden;
        then();
    });
}

}  // namespace game
