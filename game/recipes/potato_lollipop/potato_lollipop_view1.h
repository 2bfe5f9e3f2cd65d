#pragma once

#include <map>
#include <optional>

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
    void setInfo();
    void setBowlItem();
    void setUseTool();
    void addTools();
    void addVegetable(int tool);
    void addSpice(int tool, const Callback& then);
    void addSaltAndStirring();
    void bringFirstTools();
    void otherToolCome();
    void bringSpice(int tool, Duration delay);

    std::optional<InfoCards> infoCards;
    Panel panelTools;
    MixingBowl bowl;
    std::vector<Sprite*> bowlContents;  ///< by tool

    SmallBowl smallBowl;
    Shaker saltShaker;
    Sprite* mixingSpoon = nullptr;
    // By tool: the vegetables have the first two, the spices the others.
    std::map<int, Sprite*> moveTools;
    std::map<int, FallingFood> pourAnims;
    std::map<int, Spoon> spiceSpoons;
    std::map<int, Sprite*> spicePourAnims;
};

}  // namespace game
