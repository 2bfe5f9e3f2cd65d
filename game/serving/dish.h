#pragma once

#include <map>

#include "game/common/game_layer.h"
#include "game/serving/servings.h"

namespace game {

/// The food on the table, and all that it has been dressed with.
class Dish {
public:
    Dish(GameLayer& sceneLayer, const Serving& serving);

    void dress(const Category& category, int item);
    /// Shows where the category has changed it.
    void sparkle(const Category& category);

private:
    GameLayer& scene;
    std::map<DishLayer, Sprite*> layers;
};

}  // namespace game
