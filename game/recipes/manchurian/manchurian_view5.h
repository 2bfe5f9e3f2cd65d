#pragma once

#include "game/cooking/panel.h"
#include "game/cooking/pours.h"
#include "game/cooking/stove.h"

namespace game {

/// The gravy: chilli, onion and garlic are fried, and the sauce, the balls and green onion join them in the pan.
class ManchurianView5 : public CookingStep {
public:
    static Scene createScene() { return {"ManchurianView5", std::make_unique<ManchurianView5>()}; }

    ManchurianView5();

private:
    void setBackground();
    void addBowlful(int tool, Duration hold, const Callback& then);
    void addTools();
    void switchOn();
    void bringSecondBatch();
    void pourSauce();
    void tipBallsIn();
    void switchOff();

    Stove stove;
    Node* oilParticle = nullptr;
    Panel panelTools;
    SmallBowl smallBowl;
    // By tool.
    std::vector<Sprite*> panContents;
    std::vector<Sprite*> moveTools;
    std::vector<FallingFood> pourAnims;
    Sprite* ballsSlide = nullptr;
    Node* gravyParticle = nullptr;

    StoveState stoveState = StoveState::cooking;
};

}  // namespace game
