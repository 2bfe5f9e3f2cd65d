/*
 * Holds the data of the four servings: the sprites of each dish from back to front, and the
 * categories that change them. The scene, the dish and the panels read it through servingOf() and
 * need no branches per recipe. A category reaches a sprite through its DishLayer, so the layers it
 * names must be listed in the same serving. A category's place in its list is its number, which
 * also selects its button and its panel.
 */
#include "game/serving/servings.h"

#include <array>

namespace game {
namespace {

using enum DishLayer;

constexpr LayoutOffset shifted = kServingShift;

// Four buttons stand at 296, 434, 572 and 710 before atX() and the offset.
constexpr ButtonRow kRowOfFour{
    .firstX = 296, .spacing = 138, .offsetX = -shifted.layoutOffsetX, .grownScale = 1.1f, .settledScale = 1};
// Six buttons run from 57 to 57 + 5 * 120 = 657. They settle at 0.8, the size that showButton()
// uses as well.
constexpr ButtonRow kRowOfSix{.firstX = 57, .spacing = 120, .offsetX = 20, .grownScale = 0.9f, .settledScale = 0.8f};

constexpr std::string_view kLargeSparkle = "SelectPar2.plist";
// A layer with this still gets a sprite, so that its place in the drawing order is kept and
// dress() can find it.
constexpr std::string_view kNoImage;
constexpr Scale kFlattened{1, 0.8f};

// First in each serving's list, so it is drawn behind the rest of the dish.
constexpr DishLayerDesign kGlass{juiceGlass, kNoImage, shifted(199, 401)};

// A hidden layer keeps taking new pictures. In recipe 1, paper 3 can be chosen before any sauce;
// when a sauce then reveals dishPaper, it is paper 3 that appears.
constexpr DishLayerDesign hidden(DishLayerDesign design) {
    design.visible = false;
    return design;
}

// The last category of each recipe. Item 2 shows paneljuice_2.png in the panel and puts
// usejuice_2.png in the glass.
Category drinks() {
    return {"paneljuice_%d.png", {{juiceGlass, "usejuice_%d.png"}}, "SelectPar1.plist"};
}

// The food lies between the back and the front of the bowl, so it appears to be inside. One
// category changes both halves together, which keeps them matching. The first category sparkles at
// dishPaper too, but only once a sauce has revealed it.
Serving cheeseRoll() {
    return {
        .step = 5,
        .unlocked = recepie1btnadd,
        .buttonRow = kRowOfFour,
        .layers{
            kGlass,
            {dishUnderlay, "R1_usebowlpaper_1.png", shifted(517, 266)},
            hidden({dishPaper, "R1_usedishpaper_1.png", shifted(786, 224)}),
            {dishSauce, kNoImage, shifted(786, 285)},
            {dishBowlShadow, "R1bowl_shadow.png", shifted(518, 376)},
            {dishBowlBack, "R1_bowl3_bc.png", shifted(518, 376)},
            {mainFood, "MainFood_1.png", shifted(522, 484)},
            {dishBowlFront, "R1_bowl3_up.png", shifted(518, 376)},
        },
        .categories{
            {.thumbnails = "R1_panelbowl_%d.png",
             .changes = {{dishUnderlay, "R1_usebowlpaper_%d.png"}, {dishPaper, "R1_usedishpaper_%d.png"}},
             .sparkle = kSmallSparkle,
             .secondSparkleAt = dishPaper},
            {.thumbnails = "R1_panelplate_%d.png",
             .changes = {{dishBowlBack, "R1_bowl%d_bc.png"}, {dishBowlFront, "R1_bowl%d_up.png"}},
             .sparkle = kLargeSparkle},
            {.thumbnails = "R1_panelsauce_%d.png",
             .changes = {{dishSauce, "R1_usesauce_%d.png"}},
             .sparkle = kSmallSparkle,
             .reveals = dishPaper},
            drinks(),
        },
    };
}

// Apart from the food, each layer belongs to exactly one category, and none starts hidden, so no
// category needs reveals or secondSparkleAt.
Serving harabharaKabab() {
    return {
        .step = 5,
        .unlocked = recepie2btnadd,
        .buttonRow = kRowOfSix,
        .layers{
            kGlass,
            {dishPaper, "R2_usepaper_2.png", at(660, 293)},
            {dishPlate, "R2_useplate_1.png", shifted(543, 296), kFlattened},
            {dishSauce, kNoImage, at(665, 324)},
            {mainFood, "MainFood_2.png", shifted(546, 313), kFlattened},
            {dishTopping, kNoImage, shifted(546, 318), kFlattened},
            {dishSpoon, kNoImage, at(321, 316)},
        },
        .categories{
            {"R2_panelpaper_%d.png", {{dishPaper, "R2_usepaper_%d.png"}}, kSmallSparkle},
            {"R2_panelplate_%d.png", {{dishPlate, "R2_useplate_%d.png"}}, kLargeSparkle},
            {"R2_panelsauce_%d.png", {{dishSauce, "R2_usesauce_%d.png"}}, kSmallSparkle},
            {"R2_paneltopping_%d.png", {{dishTopping, "R2_usetopping_%d.png"}}, kLargeSparkle},
            {"R2_panelspoon_%d.png", {{dishSpoon, "R2_usespoon_%d.png"}}, kLargeSparkle},
            drinks(),
        },
    };
}

// The salad reveals the small plate, and the chopsticks reveal the paper. Both can be changed
// earlier, by the plate and cloth categories, whose second sparkle waits until the layer is
// visible.
Serving manchurian() {
    return {
        .step = 6,
        .unlocked = recepie3btnadd,
        .buttonRow = kRowOfSix,
        .layers{
            kGlass,
            {dishUnderlay, "R3_usecloth_1.png", shifted(530, 309), 0.8f},
            hidden({dishPaper, "R3_usepaper_1.png", at(611, 316)}),
            {dishBigPlate, "R3_usebig_Plate_1.png", shifted(532, 320), 0.8f},
            {dishChopsticks, kNoImage, at(596, 317)},
            {dishBowlBack, "R3_use_bowl_down_1.png", shifted(527, 406), 0.8f},
            {mainFood, "MainFood_3.png", shifted(531, 411), 0.8f},
            {dishBowlFront, "R3_use_bowl_up_1.png", shifted(527, 406), 0.8f},
            hidden({dishSmallPlate, "R3_usesmall_Plate_1.png", shifted(308, 187)}),
            {dishSalad, kNoImage, shifted(300, 205)},
        },
        .categories{
            {.thumbnails = "R3_paneltopping_%d.png",
             .changes = {{dishSalad, "R3_usesalad_%d.png"}},
             .sparkle = kSmallSparkle,
             .reveals = dishSmallPlate},
            {.thumbnails = "R3_panelplate_%d.png",
             .changes = {{dishBigPlate, "R3_usebig_Plate_%d.png"}, {dishSmallPlate, "R3_usesmall_Plate_%d.png"}},
             .sparkle = kLargeSparkle,
             .secondSparkleAt = dishSmallPlate},
            {.thumbnails = "R3_panelpaper_%d.png",
             .changes = {{dishUnderlay, "R3_usecloth_%d.png"}, {dishPaper, "R3_usepaper_%d.png"}},
             .sparkle = kSmallSparkle,
             .secondSparkleAt = dishPaper},
            {.thumbnails = "R3_panelspoon_%d.png",
             .changes = {{dishChopsticks, "R3_usechopsticks_%d.png"}},
             .sparkle = kSmallSparkle,
             .reveals = dishPaper},
            {.thumbnails = "R3_panelbowl_%d.png",
             .changes = {{dishBowlBack, "R3_use_bowl_down_%d.png"}, {dishBowlFront, "R3_use_bowl_up_%d.png"}},
             .sparkle = kLargeSparkle},
            drinks(),
        },
    };
}

// The sauce follows the food in the list and so lies on top of it, unlike in recipes 1 and 2.
Serving potatoLollipop() {
    return {
        .step = 5,
        .unlocked = recepie4btnadd,
        .buttonRow = kRowOfFour,
        .layers{
            kGlass,
            {dishPaper, "R1_usedishpaper_1.png", at(617, 300)},
            {dishBigPlate, "R4_useplate_1.png", shifted(543, 302)},
            {mainFood, "MainFood_4.png", shifted(517, 347)},
            {dishSauce, kNoImage, at(624, 340)},
        },
        .categories{
            {"R4_panelpaper_%d.png", {{dishPaper, "R4_usepaper_%d.png"}}, kSmallSparkle},
            {"R4_panelsauce_%d.png", {{dishSauce, "R4_usesauce_%d.png"}}, kSmallSparkle},
            {"R4_panelplate_%d.png", {{dishBigPlate, "R4_useplate_%d.png"}}, kLargeSparkle},
            drinks(),
        },
    };
}

}  // namespace

const Serving& servingOf(int recipe) {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const std::array kServings{cheeseRoll(), harabharaKabab(), manchurian(), potatoLollipop()};
    // Recipes count from 1; 0 or 5 makes at() throw.
    return kServings.at(recipe - 1);
}

}  // namespace game
