#pragma once

#include "game/cooking/panel.h"
#include "game/cooking/stirring.h"

namespace game {

/// The sauce: cornflour and water are stirred; then three bottles and salt, and it is stirred again.
class ManchurianView4 : public CookingStep {
public:
    static Scene createScene() { return {"ManchurianView4", std::make_unique<ManchurianView4>()}; }

    ManchurianView4();

private:
    void setBackground();
    void addCornflourAndWater();
    void addBottlesAndSalt();
    void addStirring(int tool, Point home, int frameLayer, const Stirring::Frames& frames, const Callback& then);
    void bringSecondWave();

    std::vector<Sprite*> bowlContents;
    Panel panelTools;
    Sprite* mixingSpoon = nullptr;  ///< serves both stirrings
};

}  // namespace game
