#pragma once

#include <optional>

#include "game/cooking/dipping_step.h"
#include "game/cooking/shaping_board.h"

namespace game {

/// The three balls are dipped in batter, and then rolled in crumbs.
class CheeseRollView3 : public DippingStep {
public:
    static Scene createScene() { return {"CheeseRollView3", std::make_unique<CheeseRollView3>()}; }

    CheeseRollView3();

private:
    void setCrumbTools();
    void allDipped() override;

    Sprite* board = nullptr;
    Sprite* flourIcon = nullptr;
    Spoon flourSpoon;
    std::optional<ShapingBoard> shapingBoard;
};

}  // namespace game
