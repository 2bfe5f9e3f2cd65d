/*
 * Declares the filling step and keeps what its setup creates for the handlers that run later.
 * Those handlers capture the step itself and read these members when a tool is finished, so the
 * members have to stay valid for as long as the step can be played.
 */
#pragma once

#include <optional>

#include "game/cooking/info_cards.h"
#include "game/cooking/mixing_bowl.h"
#include "game/cooking/panel.h"
#include "game/cooking/pours.h"
#include "game/cooking/spoon.h"

namespace game {

/// The filling: corn and peas, cheese, potato, flour and three seasonings go into the bowl and are stirred.
class CheeseRollView1 : public CookingStep {
public:
    static Scene createScene() { return {"CheeseRollView1", std::make_unique<CheeseRollView1>()}; }

    CheeseRollView1();

private:
    void setInfo();
    void setBowlItem();
    void setUseTool();
    void bringFirstTools();
    void addFood();
    void addSpoonfuls();
    void addShakers();
    void addStirring();

    // Empty until setInfo builds it in place, because it needs the step itself and a callback into
    // it.
    std::optional<InfoCards> infoCards;
    Panel panelTools;

    MixingBowl bowl;
    // The layer pointers are null until setBowlItem fills them.
    Sprite* bowlCorn = nullptr;
    Sprite* bowlCheese = nullptr;
    Sprite* bowlPotato = nullptr;
    Sprite* bowlFlour = nullptr;
    Sprite* bowlChatMasala = nullptr;
    Sprite* bowlSalt = nullptr;
    Sprite* bowlPepper = nullptr;

    Spoon flourSpoon;
    Sprite* flourPourAnim = nullptr;
    SmallBowl smallBowl;
    Sprite* smallBowlCornPeas = nullptr;
    FallingFood cornPourAnim;
    Sprite* smallBowlCheese = nullptr;
    Sprite* smallBowlPotato = nullptr;
    FallingFood potatoPourAnim;
    Spoon chatMasalaSpoon;
    Sprite* chatMasalaPourAnim = nullptr;
    Shaker saltShaker;
    Shaker pepperShaker;
    Sprite* mixingSpoon = nullptr;
};

}  // namespace game
