#pragma once

#include <vector>

#include "game/common/game_layer.h"
#include "game/scenes/page_designs.h"

namespace game {

/// One recipe as the selection shows it: its picture, the food that falls into it, its name board and its lock.
class RecipePage {
public:
    /// Adds its sprites to the layer, off the screen.
    RecipePage(GameLayer& layer, int recipeNumber);

    int number() const { return recipe; }
    Point position() const { return recipeButton->position; }
    bool isTapped(Point screenPoint) const { return game::isTapped(recipeButton, screenPoint); }
    bool isLocked() const { return lockBadge->visible; }
    /// For the rest of the run.
    void unlock();

    /// Slides to the middle and says its name if it is the page to show, else to the side on which it belongs.
    void slideFor(int shownPage);
    /// Puts the food back where it comes from.
    void resetItems();
    void dropItems();
    /// The page was chosen: it gives under the finger and takes no more taps.
    void press();

private:
    struct Item {
        Sprite* sprite;
        const FallingItem* design;
    };

    /// On the picture and its overlay, which move as one.
    void run(const Action& action);

    int recipe;
    Sprite* recipeButton;
    Sprite* nameBoard;
    Sprite* frontOverlay = nullptr;  ///< only pages with a bowl have one
    Sprite* lockBadge;
    std::vector<Item> fallingItems;
};

}  // namespace game
