/*
 * Moves six thumbnails and their lock badges in and out as one row. The badge's visibility is the
 * lock itself for as long as the panel lives; the unlock table, shared through the serving,
 * carries the result to panels built later.
 */
#include "game/serving/item_panel.h"

#include "game/common/numbered.h"
#include "game/common/sounds.h"
#include "game/serving/category_bar.h"

namespace game {
namespace {

constexpr float kHiddenY = -500;
constexpr std::array<float, kItemCount> kItemX{53, 166, 288, 424, 556, 686};
constexpr int kFreeItems = 2;
constexpr float kThumbnailScale = 0.8f;

}  // namespace

ItemPanel::ItemPanel(GameLayer& layer, const Serving& serving, int categoryNumber)
    : unlocked(serving.unlocked), category(categoryNumber) {
    const std::string_view thumbnails = serving.categories.at(category - 1).thumbnails;
    for (int item = 1; item <= kItemCount; ++item) {
        slots.at(item - 1).thumbnail =
            layer.addSprite(numbered(thumbnails, item), at(kItemX.at(item - 1), kHiddenY), {.scale = kThumbnailScale});
    }
    // Afterwards, so that no thumbnail covers its neighbour's badge.
    for (int item = 1; item <= kItemCount; ++item) {
        Slot& slot = slots.at(item - 1);
        slot.lockBadge = layer.addSprite("m_videobutton.png", slot.thumbnail->position);
        // Items 1 and 2 are free whatever the table says. Item 5 of category 3 is looked up at 10
        // * 3 + 5 = 35.
        slot.lockBadge->visible = item > kFreeItems && unlockEntry(item) == 0;
    }
}

void ItemPanel::show() {
    slideTo(bottomBarY(68), Ease::backInOut);
}

void ItemPanel::hide() {
    slideTo(atY(kHiddenY), Ease::backOut);
}

void ItemPanel::slideTo(float y, Ease ease) {
    for (const Slot& slot : slots) {
        // Only y changes, and thumbnail and badge take the same slide, so they stay together.
        const Action slide = moveTo(0.5s, {slot.thumbnail->position.x, y}, ease);
        slot.thumbnail->run(slide);
        slot.lockBadge->run(slide);
    }
}

void ItemPanel::press(int item) {
    playSound("Click7.mp3");
    // Ends at kThumbnailScale, the size at rest.
    slots.at(item - 1).thumbnail->run(bounce(0.1s, scaled(0.7f), scaled(kThumbnailScale)));
}

void ItemPanel::unlock() {
    for (int item = 1; item <= kItemCount; ++item) {
        slots.at(item - 1).lockBadge->visible = false;
        unlockEntry(item) = 1;
    }
}

}  // namespace game
