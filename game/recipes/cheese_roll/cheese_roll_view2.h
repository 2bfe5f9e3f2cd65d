#pragma once

#include "game/cooking/shaping_step.h"

namespace game {

/// Three balls are shaped from the filling and rolled in flour.
class CheeseRollView2 : public ShapingStep {
public:
    static Scene createScene() { return {"CheeseRollView2", std::make_unique<CheeseRollView2>()}; }

    CheeseRollView2();
};

}  // namespace game
