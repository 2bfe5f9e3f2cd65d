/*
 * Shows a row of tappable buttons and hands control over when one is chosen. The background sprite
 * is the switch for the whole row: popIn() arms it once the last button has settled,
 * tappedCategory() answers only while it is armed, and choose() sets it busy. After choose() the
 * buttons shrink away, and they stay gone until showButton() pops them in again, which also rearms
 * the row.
 */
#include "game/serving/category_bar.h"

#include <algorithm>

#include "game/common/numbered.h"
#include "game/common/sounds.h"

namespace game {

float bottomBarY(float designY) {
    return atY(designY) - static_cast<float>(ToolPosI5);
}

CategoryBar::CategoryBar(GameLayer& layer, int recipe, Sprite* background)
    : row(servingOf(recipe).buttonRow), background(background) {
    const int count = static_cast<int>(servingOf(recipe).categories.size());
    for (int index = 0; index < count; ++index) {
        // Only the design position goes through atX(); offsetX is added to the converted result.
        const float x = atX(row.firstX + row.spacing * static_cast<float>(index)) + row.offsetX;
        entries.push_back({
            layer.addSprite(numbered("R%d_mainbtn%d.png", recipe, index + 1), {x, bottomBarY(68)}, {.scale = 0}),
            layer.addSprite("IndicationArrow.png", {x, bottomBarY(200)}, {.opacity = kHidden, .anchor = {0.5f, 1}}),
        });
    }
    popIn(row.grownScale, row.settledScale);
}

int CategoryBar::tappedCategory(Point screenPoint) const {
    if (!isArmed(background)) return 0;
    const auto hit = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& entry) { return entry.button->isUnder(screenPoint); });
    return hit == entries.end() ? 0 : static_cast<int>(hit - entries.begin()) + 1;
}

void CategoryBar::choose(int category, std::function<void()> makeWayFor) {
    for (const Entry& entry : entries) {
        entry.arrow->stopActions();
        entry.arrow->opacity = kHidden;
    }
    playSound("Click8.mp3");
    background->opacity = kBusy;

    Sprite* const button = entries.at(category - 1).button;
    // The callback comes last, after the bounce, when the buttons have just begun to shrink. Both
    // calls run later, so the bar must still exist then.
    button->run(sequence(bounce(0.2s, scaled(row.grownScale), scaled(row.settledScale)), call([this] { hideButton(); }),
                         call(std::move(makeWayFor))));
}

void CategoryBar::hideButton() {
    for (const Entry& entry : entries) entry.button->run(scaleTo(0.3s, 0));
}

void CategoryBar::showButton() {
    popIn(0.7f, 0.8f);
}

bool CategoryBar::allUsed() const {
    return std::all_of(entries.begin(), entries.end(), [](const Entry& entry) { return entry.used; });
}

void CategoryBar::popIn(float grownScale, float settledScale) {
    Duration delay = 0.2s;
    Duration lastHasSettled;
    for (const Entry& entry : entries) {
        entry.button->run(sequence(wait(delay), call(toolComeSound), scaleTo(0.4s, scaled(grownScale)),
                                   scaleTo(0.3s, scaled(settledScale))));
        // With six buttons the delays run from 0.2 s to 1.7 s, so the last one settles at 2.4 s.
        lastHasSettled = delay + 0.4s + 0.3s;
        delay += 0.3s;
    }

    background->run(sequence(wait(lastHasSettled), arm()));
    for (const Entry& entry : entries) {
        // choose() stopped the arrows, so those still needed start again here.
        if (entry.used) continue;
        entry.arrow->run(forever(bounce(0.3s, scaled({1, 1.1f}), scaled(1))));
        entry.arrow->run(sequence(wait(lastHasSettled), appear()));
    }
}

}  // namespace game
