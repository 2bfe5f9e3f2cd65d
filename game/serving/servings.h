#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/app/globals.h"
#include "game/common/layout.h"

/// Everything in which one recipe's serving differs from another's.
namespace game {

constexpr LayoutOffset kServingShift{.layoutOffsetX = 120, .layoutOffsetY = 150};

/// In every category. Items, like categories and recipes, count from 1.
constexpr int kItemCount = 6;

enum class DishLayer {
    juiceGlass,
    mainFood,
    dishBowlFront,
    dishBowlBack,
    dishBowlShadow,
    dishUnderlay,
    dishPaper,
    dishSauce,
    dishPlate,
    dishSpoon,
    dishTopping,
    dishChopsticks,
    dishBigPlate,
    dishSalad,
    dishSmallPlate,
};

struct DishLayerDesign {
    DishLayer layer;
    std::string_view image;  ///< empty: none until an item gives it one
    Point position;
    Scale scale = 1;
    bool visible = true;
};

/// One kind of thing to dress the dish with. In file names, "%d" stands for the item.
struct Category {
    struct Change {
        DishLayer layer;
        std::string_view images;
    };

    std::string_view thumbnails;
    std::vector<Change> changes;
    std::string_view sparkle;                  ///< shows on the first layer changed
    std::optional<DishLayer> secondSparkleAt;  ///< only while that layer is visible
    std::optional<DishLayer> reveals;          ///< what the item stands on
};

/// The category buttons, side by side along the bottom edge.
struct ButtonRow {
    float firstX;
    float spacing;
    float offsetX;
    float grownScale;  ///< when they first pop in, and when tapped
    float settledScale;
};

struct Serving {
    int step;  ///< which step of its recipe the analytics count it as
    UnlockTable& unlocked;
    ButtonRow buttonRow;
    std::vector<DishLayerDesign> layers;  ///< from back to front
    std::vector<Category> categories;
};

constexpr std::string_view kSmallSparkle = "SelectPar3.plist";

const Serving& servingOf(int recipe);

}  // namespace game
