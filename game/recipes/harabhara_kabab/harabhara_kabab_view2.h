#pragma once

#include "game/cooking/mixing_bowl.h"
#include "game/cooking/panel.h"
#include "game/cooking/pours.h"
#include "game/cooking/spoon.h"

namespace game {

/// Potato, cheese, coriander, cornflour, five spices and salt join the green paste, and are stirred.
class HarabharaKababView2 : public CookingStep {
public:
    static Scene createScene() { return {"HarabharaKababView2", std::make_unique<HarabharaKababView2>()}; }

    HarabharaKababView2();

private:
    void setBowlItem();
    void setUseTool();
    void addFood();
    void addSpoonfuls();
    void addSaltAndStirring();
    void bringFirstBatch();
    void bringSecondBatch();
    void bringThirdBatch();
    void bringSpiceSpoon(int tool, Duration delay);

    Panel panelTools;
    MixingBowl bowl;
    std::vector<Sprite*> bowlContents;  ///< the paste, then what each tool up to the last spice adds
    Sprite* bowlSalt = nullptr;

    Spoon flourSpoon;
    std::vector<Spoon> spiceSpoons;
    SmallBowl smallBowl;
    Sprite* potatoCarrier = nullptr;
    FallingFood potatoPourAnim;
    Sprite* smallBowlCheese = nullptr;
    Sprite* corianderCarrier = nullptr;
    FallingFood corianderPourAnim;
    Shaker saltShaker;
    Sprite* mixingSpoon = nullptr;
    Sprite* flourPourAnim = nullptr;
    std::vector<Sprite*> spicePourAnims;
};

}  // namespace game
