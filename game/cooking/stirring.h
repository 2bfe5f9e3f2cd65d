#pragma once

#include <array>

#include "game/cooking/cooking_step.h"

namespace game {

/// The picture of the stirring spoon as it waits on the counter.
constexpr std::string_view kMixingSpoonIcon = "r1_panelTool_8.png";
constexpr std::string_view kMixingSpoon = "r1_mixture.png";

/// The spoon that the finger stirs with, parked.
Sprite* addMixingSpoon(CookingStep& step, std::string_view file = kMixingSpoon, float scale = 1);

/// Stirring counts the finger's moves over the bowl, over any number of drags. It takes 124.
struct Stirring {
    /// What the mixture looks like after 17, 34, 51, 68, 85, 102 and 124 moves.
    using Frames = std::array<std::string_view, 7>;

    Sprite* icon;
    Sprite* spoon;
    Point home;  ///< after a miss
    Sprite* frameLayer;
    Frames frames;
    std::vector<Sprite*> fading;  ///< each move thins these; the stirring is done when the first has all but gone
    Sprite* bowlFrontOverlay = nullptr;  ///< a second front of the bowl, shown over the spoon while it is in the bowl
    Callback begun;                      ///< on the first move that counts
};

/// Its drop is the move that completes the stirring.
Drag stirringTool(CookingStep& step, const Stirring& stirring);

}  // namespace game
