#pragma once

#include <functional>
#include <vector>

#include "game/common/game_layer.h"
#include "game/serving/servings.h"

namespace game {

/// The height of something that belongs to the bottom edge of the screen.
float bottomBarY(float designY);

/// The category buttons, and an arrow over each one that has not been used yet.
class CategoryBar {
public:
    /// The buttons answer while `background` is armed, which the bar sees to. They pop in at once.
    CategoryBar(GameLayer& layer, int recipe, Sprite* background);

    /// The category that the touch chooses, or 0.
    int tappedCategory(Point screenPoint) const;
    /// The button bounces; then all of them go, as `makeWayFor` is called.
    void choose(int category, std::function<void()> makeWayFor);
    void showButton();

    void markUsed(int category) { entries.at(category - 1).used = true; }
    bool allUsed() const;

private:
    struct Entry {
        Sprite* button;
        Sprite* arrow;
        bool used = false;
    };

    void hideButton();
    void popIn(float grownScale, float settledScale);

    const ButtonRow& row;
    Sprite* background;
    std::vector<Entry> entries;
};

}  // namespace game
