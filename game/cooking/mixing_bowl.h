#pragma once

#include "game/cooking/cooking_step.h"

namespace game {

/// The big bowl. All its layers stand at one point; what is in it is added between its back and its front.
class MixingBowl {
public:
    MixingBowl() = default;
    /// Adds the back.
    MixingBowl(CookingStep& step, Point bowlPosition, const Look& look = {},
               std::string_view backFile = "r1_bowl_back.png");

    /// Contents that are there from the start, as far as the bowl itself is.
    Sprite* addLayer(std::string_view file) const;
    /// Contents that wait to be faded in.
    Sprite* addHiddenLayer(std::string_view file) const;
    /// Contents that wait at scale 0.
    Sprite* addShrunkLayer(std::string_view file) const;
    void addFront(std::string_view file = kFrontFile);
    /// A second front, above the sprites of lower z.
    Sprite* addFrontOverlay(int z) const;

    /// On the back and the front.
    void run(const Action& action) const;

private:
    static constexpr std::string_view kFrontFile = "r1_bowl_front.png";

    CookingStep* step = nullptr;
    Point bowlPosition;
    Look look;
    Sprite* bowlBack = nullptr;
    Sprite* bowlFront = nullptr;
};

}  // namespace game
