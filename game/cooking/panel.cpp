/*
 * Keeps the tools' sprites in table order, so that one index finds the sprite, its table row and
 * its hint.
 */
#include "game/cooking/panel.h"

#include "game/cooking/moves.h"

namespace game {

Panel::Panel(CookingStep& step, std::span<const PanelTool> table, int firstHint)
    : step(&step), table(table), firstHint(firstHint) {
    for (const PanelTool& tool : table) sprites.push_back(step.addSprite(tool.file, tool.start, {.opacity = kBusy}));
}

void Panel::bring(int tool, Duration delay) const {
    (*this)[tool]->run(arrive(delay, table[tool].rest, table[tool].slide));
}

void Panel::offer(int tool, Duration delay) const {
    (*this)[tool]->run(step->offer(delay, firstHint + tool));
}

void Panel::bringAndOffer(int tool, Duration delay, Duration pause) const {
    bring(tool, delay);
    // Both delays count from this call: delay 1 s, slide 0.5 s and pause 1 s arm the tool at 2.5
    // s.
    offer(tool, delay + table[tool].slide + pause);
}

}  // namespace game
