#pragma once

#include <array>

#include "game/common/game_layer.h"
#include "game/serving/servings.h"

namespace game {

/// One category's thumbnails with their video badges. It waits below the screen until it is shown.
class ItemPanel {
public:
    ItemPanel(GameLayer& layer, const Serving& serving, int categoryNumber);

    void show();
    void hide();

    /// Wherever the thumbnail is: it also answers while it slides.
    bool isUnder(int item, Point screenPoint) const { return slots.at(item - 1).thumbnail->isUnder(screenPoint); }
    bool isLocked(int item) const { return slots.at(item - 1).lockBadge->visible; }
    void press(int item);
    /// All its items, for the rest of the run.
    void unlock();

private:
    struct Slot {
        Sprite* thumbnail;
        Sprite* lockBadge;
    };

    void slideTo(float y, Ease ease);
    int& unlockEntry(int item) { return unlocked.at(10 * category + item); }

    UnlockTable& unlocked;
    int category;
    std::array<Slot, kItemCount> slots{};
};

}  // namespace game
