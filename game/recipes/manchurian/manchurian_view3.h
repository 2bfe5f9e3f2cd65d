#pragma once

#include "game/cooking/frying_step.h"

namespace game {

/// The seven balls are fried.
class ManchurianView3 : public FryingStep {
public:
    static Scene createScene() { return {"ManchurianView3", std::make_unique<ManchurianView3>()}; }

    ManchurianView3();
};

}  // namespace game
