#pragma once

#include "game/cooking/shaping_step.h"

namespace game {

/// Three balls are shaped from the green mixture and pressed flat.
class HarabharaKababView3 : public ShapingStep {
public:
    static Scene createScene() { return {"HarabharaKababView3", std::make_unique<HarabharaKababView3>()}; }

    HarabharaKababView3();
};

}  // namespace game
