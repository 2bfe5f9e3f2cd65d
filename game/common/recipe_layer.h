#pragma once

#include <string>
#include <vector>

#include "engine/assets.h"
#include "game/common/game_layer.h"

namespace game {

/// What the cooking steps and the serving scene share: the analytics events, the top bar and the way out.
class RecipeLayer : public GameLayer {
public:
    /// Back asks whether to leave the recipe.
    void keyReleased(Key key) override;

protected:
    /// Reports `event` now, and again with "More_" before it whenever the more-games button is tapped.
    explicit RecipeLayer(std::string event);

    void addTopBar();
    void touchTopBar(Point screenPoint);

    Sprite* levelButton = nullptr;
    Sprite* moreGamesButton = nullptr;

private:
    std::string event;
    std::vector<ImageRef> popupPictures;  ///< only held, so that the pop-up opens at once
};

}  // namespace game
