#pragma once

#include <span>

#include "game/cooking/cooking_step.h"

namespace game {

struct PanelTool {
    std::string_view file;
    Point start;  ///< off the screen
    Point rest;
    Duration slide = 0.5s;
};

/// The tools that stand round the bowl, in the order of their use. Each waits off the screen until it is brought.
class Panel {
public:
    Panel() = default;
    /// The table must outlive the panel. The tools' hints are numbered from `firstHint`, in the same order.
    Panel(CookingStep& step, std::span<const PanelTool> table, int firstHint = 1);

    Sprite* operator[](int tool) const { return sprites.at(tool); }

    void bring(int tool, Duration delay) const;
    /// Arms the tool, with its hint.
    void offer(int tool, Duration delay) const;
    /// `pause` counts from its arrival.
    void bringAndOffer(int tool, Duration delay, Duration pause) const;

private:
    CookingStep* step = nullptr;
    std::span<const PanelTool> table;
    int firstHint = 1;
    std::vector<Sprite*> sprites;
};

}  // namespace game
