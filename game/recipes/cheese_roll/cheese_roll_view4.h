#pragma once

#include "game/cooking/frying_step.h"

namespace game {

/// The three crumbed balls are fried.
class CheeseRollView4 : public FryingStep {
public:
    static Scene createScene() { return {"CheeseRollView4", std::make_unique<CheeseRollView4>()}; }

    CheeseRollView4();
};

}  // namespace game
