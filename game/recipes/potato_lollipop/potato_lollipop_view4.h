#pragma once

#include "game/cooking/frying_step.h"

namespace game {

/// The three lollipops are fried.
class PotatoLollipopView4 : public FryingStep {
public:
    static Scene createScene() { return {"PotatoLollipopView4", std::make_unique<PotatoLollipopView4>()}; }

    PotatoLollipopView4();

private:
    void allFried() override;
};

}  // namespace game
