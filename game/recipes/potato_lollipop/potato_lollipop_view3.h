#pragma once

#include "game/cooking/dipping_step.h"

namespace game {

/// A batter is made, and the three balls are dipped in it.
class PotatoLollipopView3 : public DippingStep {
public:
    static Scene createScene() { return {"PotatoLollipopView3", std::make_unique<PotatoLollipopView3>()}; }

    PotatoLollipopView3();
};

}  // namespace game
