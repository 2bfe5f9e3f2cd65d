#pragma once

#include <optional>

#include "game/cooking/info_cards.h"
#include "game/cooking/mixing_bowl.h"
#include "game/cooking/panel.h"
#include "game/cooking/pours.h"
#include "game/cooking/spoon.h"

namespace game {

/// The batter: three vegetables, two flours and salt go into the bowl and are stirred.
class ManchurianView1 : public CookingStep {
public:
    static Scene createScene() { return {"ManchurianView1", std::make_unique<ManchurianView1>()}; }

    ManchurianView1();

private:
    void setInfo();
    void setBowlItem();
    void setUseTool();
    void addVegetables();
    void addFloursAndSalt();
    void addFlour(int tool, Duration praiseDelay, const Callback& then);
    void addStirring();
    void bringFirstTools();

    std::optional<InfoCards> infoCards;
    Panel panelTools;
    MixingBowl bowl;
    std::vector<Sprite*> bowlContents;  ///< by tool

    Spoon flourSpoon;  ///< serves both flours
    SmallBowl smallBowl;
    std::vector<Sprite*> moveTools;  ///< the vegetables
    Shaker saltShaker;
    Sprite* mixingSpoon = nullptr;
    std::vector<FallingFood> pourAnims;
    Sprite* flourPourAnim = nullptr;
};

}  // namespace game
