#pragma once

#include "game/cooking/frying_step.h"

namespace game {

/// The three kababs are fried, and served on the places that the player chooses.
class HarabharaKababView4 : public FryingStep {
public:
    static Scene createScene() { return {"HarabharaKababView4", std::make_unique<HarabharaKababView4>()}; }

    HarabharaKababView4();

private:
    void allFried() override;
};

}  // namespace game
