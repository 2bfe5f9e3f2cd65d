#pragma once

#include "game/cooking/shaping_step.h"

namespace game {

/// Seven balls are shaped from the batter.
class ManchurianView2 : public ShapingStep {
public:
    static Scene createScene() { return {"ManchurianView2", std::make_unique<ManchurianView2>()}; }

    ManchurianView2();

private:
    void allShaped() override;
};

}  // namespace game
