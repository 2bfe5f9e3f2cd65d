#pragma once

#include "game/cooking/info_cards.h"
#include "game/cooking/mixing_bowl.h"
#include "game/cooking/panel.h"
#include "game/cooking/pours.h"
#include "game/cooking/spoon.h"

namespace game {

/// The filling: five chopped vegetables, three spices and salt go into the bowl and are stirred.
class PotatoLollipopView1 : public CookingStep {
public:
    static Scene createScene() { return {"PotatoLollipopView1", std::make_unique<PotatoLollipopView1>()}; }

    PotatoLollipopView1();

private:
    void setBowlItem();
    void setUseTool();
    void addTools();
    void addVegetable(int index);
    void addSpice(int index, const Callback& then);
    void addSaltAndStirring();
    void bringFirstTools();
    void otherToolCome();
    void bringSpice(int index, Duration delay);

    InfoCards infoCards;
    Panel panelTools;
    MixingBowl bowl;
    std::vector<Sprite*> bowlContents;  ///< by tool

    std::vector<Spoon> spiceSpoons;
    SmallBowl smallBowl;
    std::vector<Sprite*> moveTools;  ///< the vegetables
    Shaker saltShaker;
    Sprite* mixingSpoon = nullptr;
    std::vector<FallingFood> pourAnims;
    std::vector<Sprite*> spicePourAnims;
};

}  // namespace game
