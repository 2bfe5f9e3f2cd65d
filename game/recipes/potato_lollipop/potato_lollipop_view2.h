#pragma once

#include "game/cooking/shaping_step.h"

namespace game {

/// Three balls are shaped from the filling and rolled in flour.
class PotatoLollipopView2 : public ShapingStep {
public:
    static Scene createScene() { return {"PotatoLollipopView2", std::make_unique<PotatoLollipopView2>()}; }

    PotatoLollipopView2();
};

}  // namespace game
