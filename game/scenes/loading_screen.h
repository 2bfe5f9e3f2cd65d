#pragma once

#include "engine/assets.h"
#include "game/common/game_layer.h"

namespace game {

/// A short wait before the scene that `isLevelNo` names. It takes no input.
class LoadingScreen : public GameLayer {
public:
    static Scene createScene();
    LoadingScreen();

    /// Its picture, for a scene that may cut to it with no transition to decode it in.
    static ImageRef preload();

private:
    void replaceScreen();
};

}  // namespace game
