#pragma once

#include "game/cooking/cooking_step.h"

namespace game {

/// The colander, which lifts food out of the pan. It comes in from the right when it is needed, and goes again.
class Colander {
public:
    struct Layout {
        Point start = at(1426, 524);
        float scale;
        Point anchor{0.5f, 0.5f};
        Point entry;                  ///< where it is offered, and where it returns to empty
        Point fullHome;               ///< where it returns to full
        Point wings = at(1400, 514);  ///< where it waits between its turns
        Point emptyProbeOffset;
        Point fullProbeOffset = at(-100, 0);
        float fullProbeGrowth = 1;
    };

    Colander(CookingStep& step, const Layout& layout);

    Sprite* sprite() const { return colander; }
    /// Comes in and is offered with the hint.
    void enter(int hintNumber) const;
    /// Into the drop area, where it takes the food and stays, armed, for a new touch.
    Drag scooping(std::string_view fullFile) const;
    /// With the food to its target; then it leaves, empty.
    Drag unloading() const;

private:
    Drag carrying(Point probeOffset, Point home) const;

    CookingStep& step;
    Layout layout;
    Sprite* colander;
};

}  // namespace game
