#pragma once

#include "game/common/game_layer.h"

namespace game {

/// A short wait before the scene that `isLevelNo` names. It takes no input.
class LoadingScreen : public GameLayer {
public:
    static Scene createScene();
    LoadingScreen();

private:
    void replaceScreen();
};

}  // namespace game
